/*
 * Reports each fault found in the content files as a separate test failure.
 */
#include "platform/content/validation.h"
#include "support/test_engine.h"

namespace dentwell {

TEST(AllContent, EveryFileLoads) {
    TestEngine engine;
    for (const std::string& fault : Content::FindFaults()) ADD_FAILURE() << fault;
}

}  // namespace dentwell
