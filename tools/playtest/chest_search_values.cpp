#include "platform/prelude.h"
#include "player.h"
#include "player/hud/timer_display.h"

namespace dentwell::playtest {
namespace {

/// The count-down of an open hunt, such as the chest search's.
Node ReadCountDown() {
    const auto timer = FindObjectOfType<TimerDisplay>();
    if (!timer) return {};
    return Node::Map({{"left", timer->TimeLeft()},
                      {"spent", timer->SpentSeconds()},
                      {"paused", timer->IsPaused()},
                      {"running", timer->IsActive() && !timer->IsPaused()}});
}

const Printable kCountDown{"clock", &ReadCountDown};

}  // namespace
}  // namespace dentwell::playtest
