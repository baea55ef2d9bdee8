/*
 * Reports the level's timer to scripts as time left, time spent and whether it is counting, or
 * null without a timer.
 */
#include "gameplay/level/timer.h"
#include "platform/prelude.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

Node ReadClock() {
    const auto timer = FindObjectOfType<Timer>();
    if (!timer) return {};
    return Node::Map({{"left", timer->TimeLeft()}, {"spent", timer->TimeSpent()}, {"running", timer->IsCounting()}});
}

const Printable kClock{"clock", &ReadClock};

}  // namespace
}  // namespace dentwell::playtest
