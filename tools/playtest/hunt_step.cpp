// A careful treasure hunter on the gamepad alone: `hunt [S]` takes every chest of the wave that is out, the nearest
// by the roads first, and drives as a careful player does: slow on ramps and roofs, lined up before it climbs, round
// the posts in its way, braking to a stop at each chest, backing out when stuck and back on its wheels after a tip.
#include "modes/race/chest_search/chest.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/scene/layers.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 240;        // seconds for a wave when the script gives no time
constexpr float kTouch = 3;             // metres from the car's centre to a chest's: taken
constexpr float kReplan = 0.5f;         // seconds between two plans of the way
constexpr float kPassed = 4;            // metres: a corner this near is passed
constexpr float kStreetSpeed = 20;      // m/s on a straight street
constexpr float kCornerSpeed = 7;       // m/s round a corner of 90 degrees
constexpr float kRampSpeed = 8;         // m/s up or down a ramp, and over a roof or a deck
constexpr float kArrivalSpeed = 5;      // m/s as the car reaches a chest
constexpr float kDeceleration = 5;      // m/s per second that the driver plans to brake by
constexpr float kClimb = 1.2f;          // metres up or down within the next stretch that make it a ramp...
constexpr float kStretch = 16;          // ...of this many metres
constexpr float kRampPitch = 5;         // degrees of the car's nose up or down: on a ramp
constexpr float kHigh = 2.5f;           // metres over the streets' level: on a roof, a deck or the hill
constexpr float kLinedUp = 12;          // degrees off the way that a car may take a ramp at...
constexpr float kLiningSpeed = 3;       // ...or it creeps until it is lined up
constexpr float kEyeHeight = 1;         // metres over the car's wheels that it looks ahead from
constexpr float kWheelBase = 2.6f;      // metres between the axles
constexpr float kHalfWidth = 0.7f;      // metres: the look clears kerbs
constexpr float kLookAngle = 28;        // degrees to each side of the nose
constexpr float kWall = 0.5f;           // the most that a hit's normal may point up for a wall or a post
constexpr float kStuckSpeed = 0.8f;     // m/s: slower than this with the throttle down is stuck...
constexpr float kStuckSeconds = 1.2f;   // ...for this long
constexpr float kBackOut = 1.3f;        // seconds of reversing out
constexpr float kHungRange = 1.5f;      // metres: so many back-outs within this of each other...
constexpr int kHungBackOuts = 2;        // ...and the car is hung
constexpr float kTurningRoom = 9;       // metres: a corner this near and...
constexpr float kTooSharp = 55;         // ...this many degrees off the nose is inside the turning circle
constexpr float kSquaredUp = 20;        // degrees off the nose that a turn in reverse aims for
constexpr float kUpright = 0.6f;        // the least share of the car's up that points up, on its wheels
constexpr float kTippedSeconds = 0.8f;  // on its side for so long
constexpr float kHop = 1.5f;            // seconds for the hop to land
constexpr float kStopSeconds = 1.5f;    // the longest that it brakes for at a chest
constexpr float kUnreachable = 1e6f;    // metres: no way there

float FlatDistance(Vec3 from, Vec3 to) { return Length(Vec2(to.x - from.x, to.z - from.z)); }

/// Over the navigation mesh, corners after the start and the chest last; straight when the mesh has no way.
std::vector<Vec3> WayTo(Vec3 from, Vec3 to) {
    const NavMesh* mesh = NavMeshSurface::MeshNear(from);
    if (!mesh) return {to};
    const NavMeshPath path = mesh->FindPath(from, to);
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.size() < 2) return {to};
    std::vector<Vec3> way(path.corners.begin() + 1, path.corners.end());
    way.push_back(to);
    return way;
}

float LengthOf(Vec3 from, const std::vector<Vec3>& way) {
    float length = 0;
    for (const Vec3& corner : way) length += Distance(std::exchange(from, corner), corner);
    return length;
}

class Hunter {
public:
    Hunter(Player& playing, Vorn::CarController& driven) : player(playing), car(driven) {}
    Hunter(const Hunter&) = delete;
    Hunter& operator=(const Hunter&) = delete;
    ~Hunter() { HoldPad(0, 0); }

    /// The chest that is out and not yet touched with the shortest way there.
    Ref<Chest> Choose() {
        Ref<Chest> best;
        float shortest = kUnreachable;
        for (const Ref<Chest>& chest : FindObjectsOfType<Chest>()) {
            if (!chest->gameObject().ActiveInHierarchy() || std::ranges::find(touched, chest) != touched.end())
                continue;
            const Vec3 at = chest->transform().Position();
            const float length = LengthOf(Here(), WayTo(Here(), at));
            if (length < shortest) {
                shortest = length;
                best = chest;
            }
        }
        return best;
    }

    /// Drives to the chest; false when the time ran out first.
    bool Take(const Ref<Chest>& chest, float limit) {
        target = chest->transform().Position();
        way.clear();
        sincePlan = kReplan;
        while (Distance(Here(), target) >= kTouch) {
            if (!chest->gameObject().ActiveInHierarchy()) return true;
            if (spent >= limit) return false;
            Drive();
        }
        touched.push_back(chest);
        Stop();
        return true;
    }

    float Spent() const { return spent; }

private:
    Vec3 Here() const { return car->RB()->Position(); }
    Vec3 Nose() const { return car->RB()->Rotation() * kForward; }

    void Frame() {
        player.Frame();
        spent += Player::kFrame;
    }

    void Drive() {
        if (Tipped()) return;
        if ((sincePlan += Player::kFrame) >= kReplan || way.empty()) {
            sincePlan = 0;
            way = WayTo(Here(), target);
        }
        while (way.size() > 1 && FlatDistance(Here(), way.front()) < kPassed) way.erase(way.begin());
        if (FlatDistance(Here(), way.front()) < kTurningRoom && std::abs(BearingTo(*car, way.front())) > kTooSharp)
            return TurnInReverse();
        const Vec3 aim = AimPoint();
        float steering = SteeringTowards(aim);
        float wanted = WantedSpeed(aim);
        Dodge(steering, wanted);
        const float lacking = wanted - ForwardSpeed(*car);
        const float pedals = lacking > 0 ? Clamp(lacking / 2, 0.3f, 1) : Clamp(lacking / 3, -1, 0);
        stuck = pedals > 0 && std::abs(ForwardSpeed(*car)) < kStuckSpeed ? stuck + Player::kFrame : 0;
        if (stuck > kStuckSeconds) return BackOut(steering);
        HoldPad(steering, pedals);
        Frame();
    }

    /// The wheels' angle that follows an arc through the point, as a share of the lock at this speed.
    float SteeringTowards(Vec3 point) const {
        const float alpha = BearingTo(*car, point) / kRadToDeg;
        const float wheels = std::atan2(2 * kWheelBase * std::sin(alpha), std::max(Distance(Here(), point), 1.0f));
        const bool limited = car->Steer.EnableSteerLimit && ForwardSpeed(*car) > 0;
        const float lock =
            car->Steer.MaxSteerAngle * (limited ? car->Steer.SteerLimitCurve.Evaluate(ForwardSpeed(*car)) : 1);
        return Clamp(wheels * kRadToDeg / std::max(lock, 1.0f), -1, 1);
    }

    /// A point on the way ahead, farther the faster the car goes, so that it takes corners smoothly.
    Vec3 AimPoint() const { return PointAhead(4 + 0.4f * std::max(ForwardSpeed(*car), 0.0f)); }

    /// The speed that it can still brake from to take what lies ahead: corners, ramps, roofs and the chest.
    float WantedSpeed(Vec3 aim) const {
        const auto brakingFrom = [](float end, float distance) {
            return std::sqrt(end * end + 2 * kDeceleration * std::max(distance, 0.0f));
        };
        float wanted = brakingFrom(kArrivalSpeed, LengthOf(Here(), way));
        Vec3 from = Here();
        float along = 0;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            along += Distance(from, way[i]);
            const Vec3 in = way[i] - from, out = way[i + 1] - way[i];
            const float turn =
                std::acos(Clamp(Dot(Normalized(Vec2(in.x, in.z)), Normalized(Vec2(out.x, out.z))), -1, 1)) * kRadToDeg;
            wanted = std::min(wanted, brakingFrom(Lerp(kStreetSpeed, kCornerSpeed, turn / 90), along));
            from = way[i];
        }
        const float pitch = std::asin(Clamp(Nose().y, -1, 1)) * kRadToDeg;
        const bool rampAhead = std::abs(PointAhead(kStretch).y - Here().y) > kClimb;
        if (std::abs(pitch) > kRampPitch || Here().y > kHigh) wanted = std::min(wanted, kRampSpeed);
        if (rampAhead) {
            wanted = std::min(wanted, brakingFrom(kRampSpeed, kStretch / 2));
            // Lined up with the way before it climbs or drops, as a ramp with rails asks.
            if (std::abs(BearingTo(*car, aim)) > kLinedUp) wanted = std::min(wanted, kLiningSpeed);
        }
        const float turnNow = std::abs(BearingTo(*car, aim));
        return std::min(wanted, turnNow < 90 ? Lerp(kStreetSpeed, kCornerSpeed, turnNow / 60) : kCornerSpeed / 2);
    }

    /// So many metres along the way, or its end.
    Vec3 PointAhead(float distance) const {
        Vec3 from = Here();
        for (const Vec3& corner : way) {
            const float leg = Distance(from, corner);
            if (leg >= distance) return from + (corner - from) * (distance / leg);
            distance -= leg;
            from = corner;
        }
        return way.back();
    }

    /// Metres free along a look to that side of the nose for a ball as wide as the car, against walls and posts but
    /// not the ground.
    float Free(float degrees, float range) const {
        const Vec3 look = AngleAxis(degrees, kUp) * Vec3(Nose().x, 0, Nose().z);
        const auto hit = Physics::SphereCast(Here() + kUp * kEyeHeight, kHalfWidth, Normalized(look), range, Sight());
        return hit && std::abs(hit->normal.y) < kWall ? hit->distance : range;
    }

    static LayerMask Sight() {
        LayerMask mask = Physics::kDefaultRaycastLayers;
        for (const char* name : {"Vehicle", "Wheel", "Trigger", "Debris", "Minimap", "UI"})
            if (const std::optional<int> layer = LayerNamed(name)) mask = mask & ~LayerMask::Of({*layer});
        return mask;
    }

    /// Round a post or a corner that the way cuts: towards the freer side, and slower the nearer it is.
    void Dodge(float& steering, float& wanted) const {
        const float range = 3 + 0.6f * std::max(ForwardSpeed(*car), 0.0f);
        const float ahead = Free(0, range);
        if (ahead >= range) return;
        const float left = Free(-kLookAngle, range), right = Free(kLookAngle, range);
        const float urgency = 1 - ahead / range;
        steering = Clamp(steering + (right >= left ? urgency : -urgency), -1, 1);
        wanted = std::min(wanted, std::max(kLiningSpeed, ahead));
    }

    /// Backs out, steering the other way, as a driver would who ran into something; hung on a post or a kerb that
    /// backing does not free it from, it hops, as a player would with the reset key.
    void BackOut(float steering) {
        stuck = 0;
        if (Distance(Here(), lastBackOut) < kHungRange && ++hungBackOuts >= kHungBackOuts) {
            hungBackOuts = 0;
            return Hop();
        }
        if (Distance(Here(), lastBackOut) >= kHungRange) hungBackOuts = 0;
        lastBackOut = Here();
        const float away = steering == 0 ? (++backOuts % 2 == 0 ? 1.0f : -1.0f) : -Sign(steering);
        for (float t = 0; t < kBackOut; t += Player::kFrame) {
            HoldPad(away, -1);
            Frame();
        }
    }

    /// A corner inside the turning circle would be circled for ever: back round towards it first, and when something
    /// behind stops that, pull forward round the other way, as in a three-point turn.
    void TurnInReverse() {
        const float side = Sign(BearingTo(*car, way.front()));
        float blocked = 0;
        for (float t = 0; t < kBackOut * 2 && std::abs(BearingTo(*car, way.front())) > kSquaredUp;
             t += Player::kFrame) {
            HoldPad(-side, -1);
            Frame();
            blocked = t > kBackOut / 2 && std::abs(ForwardSpeed(*car)) < kStuckSpeed ? blocked + Player::kFrame : 0;
            if (blocked > kBackOut / 2) break;
        }
        for (float t = 0; blocked > 0 && t < kBackOut; t += Player::kFrame) {
            HoldPad(side, 1);
            Frame();
        }
        stuck = 0;
    }

    /// On its side or its roof for a moment, the car hops back onto its wheels, as a player would with the reset key.
    bool Tipped() {
        tipped = (car->RB()->Rotation() * kUp).y < kUpright ? tipped + Player::kFrame : 0;
        if (tipped < kTippedSeconds) return false;
        tipped = 0;
        Hop();
        return true;
    }

    void Hop() {
        HoldPad(0, 0);
        Perform(player, Arguments("key R press"));
        for (float t = 0; t < kHop; t += Player::kFrame) Frame();
        way.clear();
    }

    /// Brakes to a stop beside the chest, so that it does not run on off a roof or a pier.
    void Stop() {
        for (float t = 0; t < kStopSeconds && ForwardSpeed(*car) > kStuckSpeed; t += Player::kFrame) {
            HoldPad(0, -1);
            Frame();
        }
        HoldPad(0, 0);
    }

    Player& player;
    Ref<Vorn::CarController> car;
    float spent = 0;                  // seconds
    std::vector<Ref<Chest>> touched;  // they stay out a moment after the touch
    Vec3 target;
    std::vector<Vec3> way;  // corners still to pass, the chest last
    float sincePlan = 0;    // seconds
    float stuck = 0;        // seconds
    float tipped = 0;       // seconds
    int backOuts = 0;
    Vec3 lastBackOut{kUnreachable};
    int hungBackOuts = 0;
};

Node Hunt(Player& player, const Arguments& words) {
    const float patience = words.Number(0, kPatience);
    Hunter hunter(player, PlayerCar());
    Ref<Chest> next = hunter.Choose();
    if (!next) throw Error("no chest is out");
    int taken = 0;
    for (; next; next = hunter.Choose()) {
        if (!hunter.Take(next, patience)) {
            const Vec3 at = next->transform().Position();
            throw Error("{} chests taken in {} s; stuck on the way to {:.0f} {:.1f} {:.0f}", taken, patience, at.x,
                        at.y, at.z);
        }
        ++taken;
    }
    return Node::Map({{"taken", taken}, {"seconds", hunter.Spent()}});
}

const Step kHunt{"hunt", &Hunt};

}  // namespace
}  // namespace dentwell::playtest
