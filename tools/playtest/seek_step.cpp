// A driver who heads for the nearest object of a kind, with nothing but a gamepad: to collect it, ram it or reach it.
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 60;         // seconds to reach a target when the script gives no time
constexpr float kReach = 3;             // metres from the car's centre to the target's: contact
constexpr float kReplanSeconds = 0.5f;  // how often the way is planned again
constexpr float kCornerReach = 6;       // metres: a corner this near is passed, and the next one is aimed at
constexpr float kTopSpeed = 22;         // m/s on a straight
constexpr float kCornerSpeed = 9;       // m/s through a corner of 90 degrees
constexpr float kStuckSpeed = 1;        // m/s: slower than this with the throttle down is stuck...
constexpr float kStuckSeconds = 1.5f;   // ...for this long
constexpr float kBackOffSeconds = 1.2f;
constexpr float kTooSharp = 70;     // degrees off the nose...
constexpr float kTurningRoom = 10;  // ...within this many metres: it cannot be reached going forward
constexpr float kRunUp = 12;        // metres that a ram needs to gather speed
constexpr float kRunUpSeconds = 1.5f;
constexpr float kLeastLookAhead = 3;  // metres from the car's centre where the ground must go on...
constexpr float kBraking = 8;         // ...and further by the distance to stop at this many m/s each second
constexpr float kDrop = 5;            // metres: a fall deeper than this ahead is an edge

/// What the driver heads for: `tag Enemy`, or `name Pumpkin`, which also takes "Pumpkin (3)" or "Pumpkin_3", or
/// `live Enemy`, a car of that tag that is not yet a wreck.
struct Quarry {
    std::string kind;
    std::string word;

    bool Matches(const GameObject& object) const {
        if (kind == "tag") return object.Tag() == word;
        if (kind == "live") return object.Tag() == word && IsLive(object);
        const std::string& name = object.Name();
        if (!name.starts_with(word)) return false;
        return name.size() == word.size() || !std::isalpha(static_cast<unsigned char>(name[word.size()]));
    }

    static bool IsLive(const GameObject& object) {
        const auto car = object.GetComponent<Vorn::CarController>();
        return car && car->CarHealth() && car->CarHealth()->IsAlive();
    }

    Ref<GameObject> NearestTo(Vec3 point) const {
        Ref<GameObject> nearest;
        float best = std::numeric_limits<float>::infinity();
        for (const Ref<Transform>& place : FindObjectsOfType<Transform>()) {
            GameObject& object = place->gameObject();
            if (!Matches(object)) continue;
            const float distance = Distance(place->Position(), point);
            if (distance < best) {
                best = distance;
                nearest = object;
            }
        }
        return nearest;
    }
};

class Seeker {
public:
    Seeker(Vorn::CarController& driven, Ref<GameObject> aim, Quarry sought)
        : car(driven), target(aim), quarry(std::move(sought)) {}
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;
    ~Seeker() { HoldPad(0, 0); }

    /// True once the target is gone, switched off, or touched.
    bool HasReached() const {
        if (!target || !target->ActiveInHierarchy() || (quarry.kind == "live" && !Quarry::IsLive(*target))) return true;
        return backingOff <= 0 && Distance(Here(), target->transform().Position()) < kReach;
    }

    /// A car that is to be rammed again and stands too near for a blow backs away first, if there is ground behind.
    void TakeRunUp() {
        if (quarry.kind != "live" || Distance(Here(), target->transform().Position()) >= kRunUp) return;
        if (GroundBehind(*car, kRunUp)) backingOff = kRunUpSeconds;
    }

    void Drive() {
        if (!car) throw Error("the car is gone");
        if ((sincePlan += Player::kFrame) >= kReplanSeconds || corners.empty()) Plan();
        while (corners.size() > 1 && Distance(Flat(Here()), Flat(corners.front())) < kCornerReach)
            corners.erase(corners.begin());
        const float steering = SteeringTowards(corners.front());
        // A target inside the turning circle is orbited for ever: back away from it first.
        if (backingOff <= 0 && std::abs(BearingTo(*car, corners.front())) > kTooSharp &&
            Distance(Flat(Here()), Flat(corners.front())) < kTurningRoom)
            backingOff = kBackOffSeconds;
        if (backingOff > 0) {
            backingOff -= Player::kFrame;
            HoldPad(-steering, -1);
            return;
        }
        stuck = car->CurrentSpeed() < kStuckSpeed ? stuck + Player::kFrame : 0;
        if (stuck > kStuckSeconds) {
            stuck = 0;
            backingOff = kBackOffSeconds;
        }
        HoldPad(steering, EdgeAhead() ? -1 : Pedals());
    }

private:
    Vec3 Here() const { return car->RB()->Position(); }
    static Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }

    /// Over the navigation mesh when the scene has one that reaches both ends, else straight at the target.
    void Plan() {
        sincePlan = 0;
        const Vec3 goal = target->transform().Position();
        corners = {goal};
        const NavMesh* mesh = NavMeshSurface::MeshNear(Here());
        if (!mesh) return;
        NavMeshPath path = mesh->FindPath(Here(), goal);
        if (path.status == NavMeshPathStatus::PathInvalid || path.corners.size() < 2) return;
        corners.assign(path.corners.begin() + 1, path.corners.end());
        corners.push_back(goal);
    }

    float SteeringTowards(Vec3 point) const {
        const float lock = car->WheelMaxSteerAngle() > 0 ? car->WheelMaxSteerAngle() : 25;
        return Clamp(BearingTo(*car, point) / lock, -1, 1);
    }

    /// Where the ground ends within the distance the car needs to stop, it must brake now or follow its target down.
    bool EdgeAhead() const {
        const float forward = ForwardSpeed(*car);
        if (forward <= 0) return false;
        const float reach = kLeastLookAhead + Square(forward) / (2 * kBraking);
        const Vec3 ahead = Here() + Normalized(Flat(car->RB()->Velocity())) * reach + kUp;
        return !Physics::Raycast(ahead, -kUp, 1 + kDrop);
    }

    /// Full throttle on the straight, slower into a turn, and the brake when far too fast for it.
    float Pedals() const {
        const float turn = std::abs(BearingTo(*car, corners.front()));
        const float wanted = turn < 90 ? Lerp(kTopSpeed, kCornerSpeed, turn / 90) : kCornerSpeed / 2;
        // Rolling backwards, after a back-off or a shove, is never too fast: it wants the throttle, not more reverse.
        const float lacking = wanted - ForwardSpeed(*car);
        return lacking > 0 ? 1 : Clamp(lacking / 4, -1, 0);
    }

    Ref<Vorn::CarController> car;
    Ref<GameObject> target;
    Quarry quarry;
    std::vector<Vec3> corners;  // still to pass, the target's place last
    float sincePlan = 0;        // seconds
    float stuck = 0;            // seconds
    float backingOff = 0;       // seconds still to reverse
};

Node Seek(Player& player, const Arguments& words) {
    const Quarry quarry{words.Text(0), words.Text(1)};
    if (quarry.kind != "tag" && quarry.kind != "name" && quarry.kind != "live")
        throw Error("seek takes `tag NAME`, `name NAME` or `live TAG`");
    const bool mustReach = words.Count() < 3;
    const float limit = words.Number(2, kPatience);
    Vorn::CarController& car = PlayerCar();
    const Ref<GameObject> target = quarry.NearestTo(car.RB()->Position());
    // A script rams the live ones over and over until none is left, and then its seeks pass by.
    if (!target && quarry.kind == "live" && !mustReach) return Node::Map({{"target", Node()}, {"reached", false}});
    if (!target) throw Error("nothing active here is a {} {}", quarry.word, quarry.kind);
    const std::string targetName = target->Name();
    const Vec3 at = target->transform().Position();
    Seeker seeker(car, target, quarry);
    seeker.TakeRunUp();
    float seconds = 0;
    for (; seconds < limit && !seeker.HasReached(); seconds += Player::kFrame) {
        seeker.Drive();
        player.Frame();
    }
    if (mustReach && !seeker.HasReached())
        throw Error("the car did not reach {} in {} s; it is at {:.0f} {:.0f} {:.0f}", targetName, kPatience,
                    car.RB()->Position().x, car.RB()->Position().y, car.RB()->Position().z);
    return Node::Map({{"target", targetName},
                      {"at", Node::List({at.x, at.y, at.z})},
                      {"seconds", seconds},
                      {"reached", seeker.HasReached()}});
}

const Step kSeek{"seek", &Seek};

}  // namespace
}  // namespace dentwell::playtest
