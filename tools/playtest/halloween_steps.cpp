// A driver on a Halloween night who comes to a stop at a chosen place, with nothing but a gamepad: where a falling
// bomb will land, or at the edge of the lava, to go over it at the moment the script wants.
#include "modes/events/halloween/bombs.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

constexpr float kStillFalling = 4;   // metres above the ground: a bomb still to be reached
constexpr float kCruise = 18;        // m/s on the way
constexpr float kBraking = 8;        // m/s², the deceleration planned for the stop
constexpr float kGentleBraking = 3;  // m/s², for a stop that must not overshoot
constexpr float kPedalSpeed = 3;     // m/s short of the wanted speed for a pedal to the floor
constexpr float kGravity = 9.81f;    // m/s²
constexpr float kReachable = 0.3f;   // of the way at cruising speed that a start and a stop leave
constexpr float kLock = 25;          // degrees of steering, for a car that gives none
constexpr float kBackingRoom = 15;   // metres: a place behind the car and nearer than this is reversed onto
constexpr float kStopped = 0.3f;     // m/s
constexpr float kArrived = 1.5f;     // metres from the place: there, and braking

Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }

/// Presses the pedals and the wheel towards a stop at `place`, or brakes to a stop without one or when nearly there.
/// A place just behind the car is reversed onto where `mayReverse`.
void DriveTowards(Vorn::CarController& car, std::optional<Vec3> place, float braking, bool mayReverse) {
    const Vec3 here = Flat(car.RB()->Position());
    float steering = 0;
    float wanted = 0;  // m/s along the car's nose, backwards below 0
    if (place && Distance(*place, here) > kArrived) {
        const Vec3 local = Inverse(car.RB()->Rotation()) * (*place - here);
        const float lock = car.WheelMaxSteerAngle() > 0 ? car.WheelMaxSteerAngle() : kLock;
        // Behind the car and near: back onto it rather than turn round. Reversing, the wheels turned right swing
        // the tail to the right.
        const bool reverse = mayReverse && local.z < 0 && Distance(*place, here) < kBackingRoom;
        steering = std::atan2(local.x, reverse ? -local.z : local.z) * kRadToDeg / lock;
        wanted = std::min(kCruise, std::sqrt(2 * braking * Distance(*place, here))) * (reverse ? -1 : 1);
    }
    const float along = ForwardSpeed(car);
    HoldPad(steering, (wanted - along) / kPedalSpeed);
}

void LetGo() { HoldPad(0, 0); }

/// The nearest place where a falling bomb will come down in time for the car to be there first, if any.
std::optional<Vec3> NearestLanding(Vec3 here) {
    std::optional<Vec3> nearest;
    for (const auto& bomb : FindObjectsOfType<BombWithDamageZone>()) {
        const Vec3 at = bomb->transform().Position();
        if (bomb->HasBurst() || at.y < kStillFalling) continue;
        const float fall = std::sqrt(2 * at.y / kGravity);
        if (Distance(Flat(at), here) > fall * kCruise * kReachable) continue;
        if (!nearest || Distance(Flat(at), here) < Distance(*nearest, here)) nearest = Flat(at);
    }
    return nearest;
}

int Struck() {
    return static_cast<int>(std::ranges::count_if(FindObjectsOfType<BombWithDamageZone>(), [](const auto& bomb) {
        return bomb->HasBurst() && !bomb->IsBurning();
    }));
}

/// `under bomb [S]`: drives to where the nearest falling bomb will come down and waits there, bomb after bomb, until
/// one bursts on a car or S seconds (60) have passed; answers `{struck, seconds}`.
Node UnderBomb(Player& player, const Arguments& words) {
    if (words.Count() < 1 || words.Text(0) != "bomb") throw Error("under takes `bomb [S]`");
    const float limit = words.Number(1, 60);
    Vorn::CarController& car = PlayerCar();
    const int before = Struck();
    float seconds = 0;
    for (; seconds < limit && Struck() == before; seconds += Player::kFrame) {
        DriveTowards(car, NearestLanding(Flat(car.RB()->Position())), kBraking, true);
        player.Frame();
    }
    LetGo();
    return Node::Map({{"struck", Struck() > before}, {"seconds", seconds}});
}

/// `stop short NAME M [S]`: drives straight at the object of that name and comes to a stop M metres before it, facing
/// it; fails when the car has not stopped there after S seconds (30).
Node StopShort(Player& player, const Arguments& words) {
    const Ref<GameObject> target = FindObject(words.Text(0));
    if (!target) throw Error("there is no {} here", words.Text(0));
    const float shortBy = words.Number(1);
    const float limit = words.Number(2, 30);
    Vorn::CarController& car = PlayerCar();
    const auto place = [&] {
        const Vec3 here = Flat(car.RB()->Position());
        const Vec3 goal = Flat(target->transform().Position());
        return goal + Normalized(here - goal) * shortBy;
    };
    const auto arrived = [&] {
        return Distance(Flat(car.RB()->Position()), place()) < kArrived && car.CurrentSpeed() < kStopped;
    };
    float seconds = 0;
    for (; seconds < limit && !arrived(); seconds += Player::kFrame) {
        DriveTowards(car, place(), kGentleBraking, false);
        player.Frame();
    }
    LetGo();
    if (!arrived())
        throw Error("the car did not stop {} m before {} in {} s; it is {:.1f} m from it", shortBy, words.Text(0),
                    limit, Distance(Flat(car.RB()->Position()), Flat(target->transform().Position())));
    return Node::Map({{"seconds", seconds}});
}

const Step kUnderBomb{"under", &UnderBomb};
const Step kStopShort{"stop short", &StopShort};

}  // namespace
}  // namespace dentwell::playtest
