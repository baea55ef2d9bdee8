/*
 * Two skies run for the same time: speeds of 0.1 to 0.15 over 10 must add 1 to 1.5 to the
 * rotation, and no speed exactly nothing.
 */
#include "platform/render/sky.h"

#include "support/test_engine.h"

namespace dentwell {
namespace {

TEST(Sky, CloudsDriftOnlyWhenGivenASpeed) {
    TestEngine engine;
    const auto drifting = TestEngine::Spawn("Sky: {rotation: 30, speedMin: 0.1, speedMax: 0.15}")->GetComponent<Sky>();
    const auto still = TestEngine::Spawn("Sky: {rotation: 30}")->GetComponent<Sky>();
    engine.Run(10);
    EXPECT_GE(drifting->rotation, 31);
    EXPECT_LE(drifting->rotation, 31.5f);
    EXPECT_EQ(still->rotation, 30);
}

}  // namespace
}  // namespace dentwell
