#include "gameplay/level/timer.h"
#include "platform/prelude.h"
#include "player.h"
#include "player/hud/timer_display.h"

namespace dentwell::playtest {
namespace {

Node ReadClock() {
    const auto timer = FindObjectOfType<Timer>();
    if (const auto display = timer ? Ref<TimerDisplay>() : FindObjectOfType<TimerDisplay>()) {
        return Node::Map(
            {{"left", display->TimeLeft()}, {"spent", display->TimeSpent()}, {"running", display->IsCounting()}});
    }
    if (!timer) throw Error("this scene has no clock");
    return Node::Map({{"left", timer->TimeLeft()}, {"spent", timer->TimeSpent()}, {"running", timer->IsCounting()}});
}

const Printable kClock{"clock", &ReadClock};

}  // namespace
}  // namespace dentwell::playtest
