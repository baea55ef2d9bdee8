/*
 * Keeps a sorted list of hooks per phase, filled as Hook objects are constructed and run through
 * Guarded.
 */
#include "platform/core/hook.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell {
namespace {

struct Entry {
    int order;
    std::string_view name;
    void (*function)();
};

std::vector<Entry>& HooksOf(Phase phase) {
    // A local static is built on first use, so hooks constructed during static initialisation in
    // other files find it ready. The size relies on Quit being the last phase.
    static std::array<std::vector<Entry>, static_cast<std::size_t>(Phase::Quit) + 1> hooks;
    return hooks[static_cast<std::size_t>(phase)];
}

}  // namespace

Hook::Hook(Phase phase, std::string_view name, void (*function)(), int order) {
    // Only a view of the name is kept, so its text must outlive the hooks, as a literal does.
    HooksOf(phase).push_back({order, name, function});
    std::ranges::sort(HooksOf(phase), {}, [](const Entry& hook) { return std::tuple(hook.order, hook.name); });
}

void Hook::RunAll(Phase phase) {
    for (const Entry& hook : HooksOf(phase)) Guarded(hook.name, hook.function);
}

}  // namespace dentwell
