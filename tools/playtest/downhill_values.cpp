#include "modes/race/dead_end_run/crash_test_level_controller.h"
#include "modes/race/dead_end_run/downhill_props.h"
#include "platform/animation/virtual_camera.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// Stacks that a car has burst and that are not yet tidied up.
Node CountStacks() {
    const auto scattered = std::ranges::count_if(FindObjectsOfType<StackedPropActivator>(Inactive::Include),
                                                 [](const auto& stack) { return stack->IsScattered(); });
    return Node::Map({{"scattered", static_cast<int>(scattered)}});
}

/// The Dead End Run's state: its slow motion, the roadside camera that has the view, the noted speed and how it ended.
Node ReadDeadEndRun() {
    const auto race = FindObjectOfType<CrashTestLevelController>();
    if (!race) return Node::Map();
    const bool zoneSlows =
        std::ranges::any_of(FindObjectsOfType<SlowMotionZone>(), [](const auto& zone) { return zone->IsSlowMotion(); });
    const Ref<VirtualCamera> view = VirtualCamera::Live();
    return Node::Map({{"slowMotion", race->IsSlowMotion()},
                      {"zoneSlowMotion", zoneSlows},
                      {"view", view ? view->Name() : ""},
                      {"speed", race->SpeedText()},
                      {"won", race->IsCompleted()},
                      {"lost", race->IsDead()}});
}

const Printable kStacks{"props", &CountStacks};
const Printable kDeadEndRun{"race", &ReadDeadEndRun};

}  // namespace
}  // namespace dentwell::playtest
