// A racer's dirty move, with nothing but a gamepad: keep to the road, draw level with a rival and lean on it until it
// leaves its line.
#include "gameplay/level/demonstration_route.h"
#include "modes/race/race_kit/racer.h"
#include "platform/input/input_feed.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 10;  // seconds, when the script gives no time
constexpr float kBeside = 3.5f;  // metres between the two cars' centres while drawing level: room to swing in
// The blow lands on the rival's rear quarter, which it cannot steer against: it turns it across its own line.
constexpr float kQuarter = 2.5f;      // metres that the rival's centre is ahead of the car's for the blow
constexpr float kLevel = 1;           // metres either side of that, along the road
constexpr float kLean = 2.5f;         // metres past the rival's far side that a push aims at
constexpr float kSameLine = 0.5f;     // metres across between two cars on one line
constexpr float kKeepWithin = 2;      // metres either side of the route: room for a car on the narrowest road
constexpr float kLookAhead = 6;       // metres, plus what the car covers in kLookSeconds
constexpr float kLookSeconds = 0.3f;  // seconds
constexpr float kCatchUp = 0.7f;      // m/s more for each metre that the rival is ahead
constexpr float kMostCatchUp = 6;     // m/s
constexpr float kLettingBy = 2;       // m/s slower than a rival behind: more, and it only slows down behind the car
constexpr float kPushing = 0.5f;      // m/s faster than the rival while pushing
constexpr float kTouching = 2.5f;     // metres between the centres: side by side, touching
constexpr float kTailSeconds = 1.2f;  // seconds of a rival on the car's tail before it is let by on the other side
constexpr float kBlowSeconds = 0.4f;  // seconds of leaning on the rival before drawing off for another blow
constexpr float kSwingRoom = 0.8f;    // metres short of the line beside it from which the next blow starts
constexpr float kPushedAway = 5.5f;   // metres between the centres, once touched: the rival is off its line
constexpr float kClose = 5;           // metres along the road between the centres of cars side by side
constexpr float kFallen = 4;          // metres below the car: the rival has gone over the edge
constexpr float kDefaultLock = 25;    // degrees of steering, for a car that does not say

/// The racer of that name, or with `nearest` the rival nearest to the car.
Ref<Racer> RivalNamed(const std::string& name, const Vorn::CarController& car) {
    const Racer* own = car.GetComponent<Racer>().Get();
    const Vec3 here = car.transform().Position();
    Ref<Racer> found;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Racer>& racer : FindObjectsOfType<Racer>()) {
        if (racer.Get() == own || !racer->gameObject().ActiveInHierarchy()) continue;
        if (name != "nearest" && racer->gameObject().Name() != name) continue;
        const float distance = Distance(racer->transform().Position(), here);
        if (distance < best) {
            best = distance;
            found = racer;
        }
    }
    return found;
}

class Shover {
public:
    Shover(Vorn::CarController& driven, Racer& rival, DemonstrationRoute::Run road)
        : car(driven), target(rival), route(std::move(road)) {}
    Shover(const Shover&) = delete;
    Shover& operator=(const Shover&) = delete;
    ~Shover() {
        HoldPad(0, 0);
        Boost(false);
    }

    bool IsGone() const { return !target || !target->gameObject().ActiveInHierarchy(); }
    bool HasFallen() const { return !IsGone() && target->transform().Position().y < Here().y - kFallen; }
    /// Once it has been pushed off its line the shove lets go, so as not to follow it over the edge.
    bool HasPushedAway() const {
        if (IsGone() || !touched) return false;
        const Vec3 local = Local(target->transform().Position());
        return std::abs(local.x) > kPushedAway && std::abs(local.z) < kClose;
    }
    bool IsDone() const { return IsGone() || HasFallen() || HasPushedAway(); }

    void Drive() {
        const Ref<Rigidbody> body = target->GetComponent<Rigidbody>();
        const float rivalSpeed = body ? Length(body->Velocity()) : 0;
        const Vec3 there = Local(target->transform().Position());
        const std::size_t near = Nearest(Here());
        const float rivalLine = Across(target->transform().Position(), Nearest(target->transform().Position()));
        const auto [line, wanted] = Lean(there, rivalLine, rivalSpeed);
        // On the road's own bends, a little way ahead.
        const std::size_t look = Along(near, kLookAhead + car->CurrentSpeed() * kLookSeconds);
        const Vec3 aim = route[look].position + Right(look) * Clamp(line, -kKeepWithin, kKeepWithin);
        const float lacking = std::min(route[near].speed, wanted) - car->CurrentSpeed();
        const float pedals = lacking > 0 ? Clamp(lacking / 2, 0.3f, 1) : Clamp(lacking / 3, -1, 0);
        const float lock = car->WheelMaxSteerAngle() > 0 ? car->WheelMaxSteerAngle() : kDefaultLock;
        const Vec3 toAim = Local(aim);
        HoldPad(std::atan2(toAim.x, toAim.z) * kRadToDeg / lock, pedals);
    }

private:
    struct Course {
        float line;    // metres right of the route
        float wanted;  // m/s
    };

    /// Beside the rival's line while drawing level with its rear quarter, then past its far side.
    Course Lean(Vec3 there, float rivalLine, float rivalSpeed) {
        const float ahead = there.z - kQuarter;
        const bool level = std::abs(ahead) < kLevel;
        // A rival that sits on the car's tail is let by on the other side after a while.
        const bool tailing = std::abs(there.x) < kTouching && there.z < -kLevel && there.z > -2 * kClose;
        if (tailing && (tailed += Player::kFrame) > kTailSeconds) {
            tailed = 0;
            tieSide = -tieSide;
        }
        // Leaning alone gets nowhere against a car that steers back: it is a run of blows, each from a little way off.
        if (!tailing && std::abs(there.x) < kTouching && std::abs(there.z) < kClose) touched = true;
        if (level && std::abs(there.x) < kTouching && !backingOff && (leaning += Player::kFrame) > kBlowSeconds)
            backingOff = true;
        if (backingOff && std::abs(there.x) > kBeside - kSwingRoom) {
            backingOff = false;
            leaning = 0;
        }
        if (!touched) {
            const float own = Across(Here(), Nearest(Here()));
            side = rivalLine < own - kSameLine ? -1.0f : rivalLine > own + kSameLine ? 1.0f : tieSide;
        }
        // With the boost to draw level, as a player would.
        Boost(ahead > kLevel);
        if (level && !backingOff) return {rivalLine + side * kLean, rivalSpeed + kPushing};
        // Slowing for a rival on the car's tail only slows it down too: it is let by at its own pace.
        const float letting = tailing ? 0 : kLettingBy;
        return {rivalLine - side * kBeside, rivalSpeed + Clamp(ahead * kCatchUp, -letting, kMostCatchUp)};
    }

    void Boost(bool on) {
        if (std::exchange(boosting, on) != on) InputFeed::Button("Boost", on);
    }

    Vec3 Here() const { return car->RB()->Position(); }
    Vec3 Local(Vec3 point) const { return Inverse(car->RB()->Rotation()) * (point - Here()); }

    std::size_t Nearest(Vec3 point) const {
        std::size_t best = 0;
        for (std::size_t index = 1; index < route.size(); ++index) {
            if (Distance(route[index].position, point) < Distance(route[best].position, point)) best = index;
        }
        return best;
    }
    /// About a metre a step.
    std::size_t Along(std::size_t from, float metres) const {
        return std::min(route.size() - 1, from + static_cast<std::size_t>(metres));
    }
    Vec3 Right(std::size_t index) const {
        const std::size_t next = std::min(index + 1, route.size() - 1), before = next - 1;
        return Normalized(Cross(kUp, route[next].position - route[before].position));
    }
    /// Metres right of the route.
    float Across(Vec3 point, std::size_t index) const { return Dot(point - route[index].position, Right(index)); }

    Ref<Vorn::CarController> car;
    Ref<Racer> target;
    DemonstrationRoute::Run route;
    float side = 1;  // where the rival is, and where it is pushed: -1 on the left of the car
    bool touched = false;
    float tieSide = 1;  // which way a rival on the car's own line is let by: on the right first
    float tailed = 0;   // seconds that the rival has sat on the car's tail
    bool boosting = false;
    bool backingOff = false;  // drawing off for the next blow
    float leaning = 0;        // seconds against the rival in this blow
};

/// `shove NAME|nearest [S]`: keeps to the level's demonstration route and lands blows on the rear quarter of the rival
/// of that name, or the nearest, from the side that it is on, until it has been pushed off its line, gone over an edge
/// or been taken out of the race, or S seconds have passed.
Node Shove(Player& player, const Arguments& words) {
    const auto demonstration = FindObjectOfType<DemonstrationRoute>();
    if (!demonstration) throw Error("this scene has no demonstration route");
    Vorn::CarController& car = PlayerCar();
    const Ref<Racer> rival = RivalNamed(words.Text(0), car);
    if (!rival) throw Error("no rival here is called {}", words.Text(0));
    const float limit = words.Number(1, kPatience);
    Shover shover(car, *rival, demonstration->Runs().front());
    float seconds = 0;
    for (; seconds < limit && !shover.IsDone(); seconds += Player::kFrame) {
        shover.Drive();
        player.Frame();
    }
    return Node::Map({{"target", rival->gameObject().Name()},
                      {"seconds", seconds},
                      {"pushed", shover.HasPushedAway()},
                      {"fallen", shover.HasFallen()},
                      {"removed", shover.IsGone()}});
}

const Step kShove{"shove", &Shove};

}  // namespace
}  // namespace dentwell::playtest
