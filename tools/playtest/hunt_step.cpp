// A treasure hunter on the gamepad alone: `hunt [S]` seeks the nearest chest that is out, a few seconds at a time so
// that each leg is planned afresh from wherever the car has got to, until the wave's chests are all taken.
#include "modes/race/chest_search/chest.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 240;    // seconds for a wave when the script gives no time
constexpr float kLeg = 3;           // seconds of one seek before the way is planned again
constexpr float kHideDelay = 0.6f;  // a touched chest stays out for half a second
constexpr float kProgress = 2;      // metres nearer the chest that a leg must bring the car...
constexpr int kStuckLegs = 2;       // ...or after so many legs it backs out, turning, as a driver would
constexpr float kBackOut = 1.4f;    // seconds
constexpr float kUpright = 0.6f;    // the least share of the car's up that points up, on its wheels
constexpr float kHop = 1.5f;        // seconds for the hop to land

Vec3 CarPosition() { return PlayerCar().RB()->Position(); }

Vec3 At(const Node& place) {
    const std::span<const Node> xyz = place.Items();
    return {xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
}

/// On its side or its roof, the car hops back onto its wheels, as a player would with the reset key.
void RightTheCar(Player& player) {
    if ((PlayerCar().RB()->Rotation() * kUp).y > kUpright) return;
    Perform(player, Arguments("key R press"));
    player.Run(kHop);
}

void BackOut(Player& player, float steering) {
    Perform(player, Arguments(fmt::format("axis Horizontal {}", steering)));
    Perform(player, Arguments("axis Vertical -1"));
    player.Run(kBackOut);
    Perform(player, Arguments("axis Horizontal 0"));
    Perform(player, Arguments("axis Vertical 0"));
}

bool AnyChestOut() {
    return std::ranges::any_of(FindObjectsOfType<Chest>(),
                               [](const Ref<Chest>& chest) { return chest->gameObject().ActiveInHierarchy(); });
}

Node Hunt(Player& player, const Arguments& words) {
    const float patience = words.Number(0, kPatience);
    if (!AnyChestOut()) throw Error("no chest is out");
    float spent = 0;
    int taken = 0, stuckLegs = 0;
    while (AnyChestOut()) {
        const Vec3 start = CarPosition();
        const Node leg = Perform(player, Arguments(fmt::format("seek tag Chest {}", kLeg)));
        if (spent >= patience) {
            throw Error("{} chests taken in {} s; stuck on the way to {}", taken, patience, leg["at"].ToJson());
        }
        spent += leg["seconds"].AsFloat();
        if (!leg["reached"].AsBool()) {
            const Vec3 goal = At(leg["at"]);
            const bool closer = Distance(CarPosition(), goal) < Distance(start, goal) - kProgress;
            stuckLegs = closer ? 0 : stuckLegs + 1;
            if (stuckLegs < kStuckLegs) continue;
            stuckLegs = 0;
            RightTheCar(player);
            BackOut(player, taken % 2 == 0 ? 1.0f : -1.0f);
            spent += kBackOut;
            continue;
        }
        ++taken;
        player.Run(kHideDelay);
        spent += kHideDelay;
    }
    return Node::Map({{"taken", taken}, {"seconds", spent}});
}

const Step kHunt{"hunt", &Hunt};

}  // namespace
}  // namespace dentwell::playtest
