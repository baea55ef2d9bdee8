// Backing away for a run-up, as a derby driver does between blows, with nothing but a gamepad: in reverse, but never
// off the edge of the ground.
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {
namespace {

constexpr float kLookBehind = 7;  // metres behind the car's centre where there must be ground
constexpr float kStill = 1;       // m/s

/// `back S`: reverses for S seconds, or until there is no ground behind, when it brakes to a stop instead. Answers
/// `{seconds, edge}`, `edge` when the ground ran out.
Node Back(Player& player, const Arguments& words) {
    const float limit = words.Number(0);
    Vorn::CarController& car = PlayerCar();
    bool edge = false;
    float seconds = 0;
    for (; seconds < limit; seconds += Player::kFrame) {
        edge = edge || !GroundBehind(car, kLookBehind);
        if (edge && car.CurrentSpeed() < kStill) break;
        HoldPad(0, edge ? 1 : -1);
        player.Frame();
    }
    HoldPad(0, 0);
    return Node::Map({{"seconds", seconds}, {"edge", edge}});
}

const Step kBack{"back", &Back};

}  // namespace
}  // namespace dentwell::playtest
