/*
 * Keeps a stack of release functions and runs them newest first, so a state is destroyed before
 * those that were finished earlier.
 */
#include "platform/core/run_state.h"

#include <vector>

namespace dentwell::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void ReleaseRunStates() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Popped before the call, so a release that registers another one leaves the list in order
        // and the loop runs it too.
        Releases().pop_back();
        release();
    }
}

}  // namespace dentwell::detail
