#include "platform/prelude.h"
#include "player.h"
#include "player/hud/timer_display.h"

namespace dentwell::playtest {
namespace {

/// The count-down of a level that runs one, such as the chest search or a Halloween night.
Node ReadCountDown() {
    const auto timer = FindObjectOfType<TimerDisplay>();
    if (!timer) return {};
    return Node::Map({{"left", timer->TimeLeft()},
                      {"spent", timer->TimeSpent()},
                      {"paused", timer->IsPaused()},
                      {"running", timer->IsCounting()}});
}

const Printable kCountDown{"clock", &ReadCountDown};

}  // namespace
}  // namespace dentwell::playtest
