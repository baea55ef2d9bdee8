// A driver who follows the level's demonstration route with nothing but a gamepad, or nothing but the keys.
#include "gameplay/level/demonstration_route.h"
#include "platform/input/input_feed.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player.h"
#include "player_car.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {
namespace {

constexpr float kLostDistance = 30;      // metres from the route
constexpr float kTeleportDistance = 10;  // metres in a frame
constexpr float kPatience = 30;          // seconds without progress; a cut scene may come first
constexpr float kWheelbase = 2.6f;       // metres, near enough for any car
constexpr float kPreviewSeconds = 0.15f;
constexpr float kRunUpSeconds = 0.35f;
constexpr float kBendReach = 3;      // metres
constexpr float kStiffness = 4;      // radians a second
constexpr float kFastestReturn = 3;  // m/s
constexpr float kSlowestPace = 8;    // m/s; below it the driver steers as at this speed
constexpr float kYawGain = 15;       // degrees of lock for each radian a second that the car turns too slowly
// On the keys, a steering key is held until the wheel has turned this far past what is wanted, and a pedal while the
// gamepad's would be down this far.
constexpr float kKeyOvershoot = 0.08f;
constexpr float kKeyPedal = 0.25f;
// A timid driver looks this far ahead, and brakes to the crawl wherever the route turns more than this there.
constexpr float kTimidLook = 40;  // metres
constexpr float kTimidBend = 8 * kDegToRad;
constexpr float kTimidCrawl = 14;  // m/s

// A passing driver goes round a car that it sees this far ahead within this much of its line, on the other side.
constexpr float kPassingLook = 35;  // metres
constexpr float kPassingRoom = 3;   // metres
constexpr float kSwerveRate = 4;    // metres a second to the side

/// How the driver takes the route: as well as it can, braking hard for every bend, or this many metres to its right;
/// and whether it goes round the cars in its way.
struct Style {
    bool timid = false;
    float aside = 0;  // metres
    bool passing = false;
};

class RouteDriver {
public:
    RouteDriver(std::vector<DemonstrationRoute::Run> route, Vorn::CarController& driven, bool onKeys, Style manner = {})
        : runs(std::move(route)), car(driven), here(car->RB()->Position()), keys(onKeys), style(manner) {
        JoinRoute();
    }
    RouteDriver(const RouteDriver&) = delete;
    RouteDriver& operator=(const RouteDriver&) = delete;
    ~RouteDriver() { Press(0, 0); }

    bool HasArrived() const { return run + 1 == runs.size() && step + 1 == runs[run].size(); }
    float Widest() const { return widest; }

    /// Looks where the car has got to and sets the pad for the next frame. Throws when the run is over.
    void Drive() {
        if (!car) throw Error("the car is gone");
        KeepTrack();
        LookForTraffic();
        if (car->VehicleIsGrounded()) {
            widest = std::max(widest, std::abs(Aside()));
            Press(Steering(), Pedals());
        } else {
            Press(0, 0);
        }
    }

private:
    void Press(float steering, float pedals) {
        if (!keys) return HoldPad(steering, pedals);
        // A key held turns the wheel all the way in a third of a second, and letting go brings it back as fast, so the
        // driver taps as a player would: towards what is wanted, and off when the wheel has gone far enough.
        const float wheel = car->HorizontalControl();
        const float wanted = Clamp(steering, -1, 1);
        const auto keyFor = [&](float sign, const std::string& button) {
            const bool far = sign * wanted > kKeyOvershoot && sign * (wanted - wheel) > -kKeyOvershoot;
            return far && (held[button] ? sign * (wheel - wanted) < kKeyOvershoot || sign * wanted > 0.95f
                                        : sign * (wanted - wheel) > kKeyOvershoot);
        };
        const bool right = keyFor(1, "SteerRight"), left = keyFor(-1, "SteerLeft");
        Hold("SteerRight", right);
        Hold("SteerLeft", left);
        Hold("Throttle", pedals > kKeyPedal);
        Hold("Brake", pedals < -kKeyPedal);
    }

    void Hold(const std::string& button, bool down) {
        if (std::exchange(held[button], down) != down) InputFeed::Button(button, down);
    }

    /// Beyond its end a run goes straight on. The line is the route's, moved aside as the style says.
    Vec3 Ahead(float metres) const {
        const Vec3 point = OnRoute(step + static_cast<std::size_t>(metres));
        const float right = style.aside + swerve;
        if (right == 0) return point;
        const Vec3 along = OnRoute(step + static_cast<std::size_t>(metres) + 1) - point;
        return point + Normalized(Cross(kUp, along)) * right;
    }

    /// Moves the line to one side while another car is in the way ahead, and back when it is passed.
    void LookForTraffic() {
        if (!style.passing) return;
        float wanted = 0;
        for (const auto& other : FindObjectsOfType<Vorn::CarController>()) {
            if (&*other == &*car || !other->RB()) continue;
            const Vec3 offset = OwnAxes(other->RB()->Position() - here);
            if (offset.z < 1 || offset.z > kPassingLook) continue;
            const float line = OwnAxes(OnRoute(step + static_cast<std::size_t>(offset.z)) - here).x + style.aside;
            if (std::abs(offset.x - line) < kPassingRoom) wanted = offset.x > line ? -kPassingRoom : kPassingRoom;
        }
        swerve += Clamp(wanted - swerve, -kSwerveRate * Player::kFrame, kSwerveRate * Player::kFrame);
    }

    Vec3 OnRoute(std::size_t index) const {
        const auto& steps = runs[run];
        const std::size_t last = steps.size() - 1;
        if (index <= last || last == 0) return steps[std::min(index, last)].position;
        const Vec3 onward = Normalized(steps[last].position - steps[last - 1].position);
        return steps[last].position + onward * static_cast<float>(index - last);
    }

    /// The route's speed here, or for a timid driver the crawl wherever a bend is in sight.
    float WantedSpeed() const {
        const float speed = runs[run][step].speed;
        if (!style.timid) return speed;
        const auto heading = [&](float metres) {
            const Vec3 along =
                OnRoute(step + static_cast<std::size_t>(metres) + 1) - OnRoute(step + static_cast<std::size_t>(metres));
            return std::atan2(along.x, along.z);
        };
        for (float metres = 5; metres <= kTimidLook; metres += 5) {
            const float turn = std::remainder(heading(metres) - heading(0), 2 * kPi);
            if (std::abs(turn) > kTimidBend) return std::min(speed, kTimidCrawl);
        }
        return speed;
    }

    Vec3 OwnAxes(Vec3 vector) const { return Inverse(car->RB()->Rotation()) * vector; }

    /// Metres from the car to the route, to the right.
    float Aside() const { return OwnAxes(Ahead(0) - here).x; }

    void JoinRoute() {
        for (std::size_t r = run; r < runs.size(); ++r) {
            for (std::size_t s = 0; s < runs[r].size(); ++s) {
                if (Distance(here, runs[r][s].position) >= Distance(here, OnRoute(step))) continue;
                run = r;
                step = s;
            }
        }
    }

    void KeepTrack() {
        const Vec3 before = std::exchange(here, car->RB()->Position());
        if (Distance(before, here) > kTeleportDistance) JoinRoute();
        stalled += Player::kFrame;
        while (step + 1 < runs[run].size() &&
               std::min(Distance(here, Ahead(1)), Distance(here, Ahead(2))) < Distance(here, Ahead(0))) {
            ++step;
            stalled = 0;
        }
        const bool lost = Distance(here, Ahead(0)) > kLostDistance;
        if (lost || stalled > kPatience) {
            throw Error("the car {} {} m into run {} of the route, at {:.0f} {:.0f} {:.0f}",
                        lost ? "is lost" : "is stuck", step, run + 1, here.x, here.y, here.z);
        }
    }

    bool IsAboutToFly() const {
        constexpr float kReach = 2;  // metres above and below the route
        const Vec3 up = car->RB()->Rotation() * kUp;
        return !Physics::Raycast(Ahead(car->CurrentSpeed() * kRunUpSeconds) + up * kReach, -up, 2 * kReach);
    }

    /// Takes the route's own bend, plus what closes the distance to it as a damped spring would, and leans on the wheel
    /// until the car turns that fast. All is measured in the car's plane, so a wall or a roof is like any road.
    float Steering() const {
        const float speed = car->CurrentSpeed(), pace = std::max(speed, kSlowestPace);
        const float preview = speed * kPreviewSeconds;
        const Vec3 kink = Ahead(preview + 2 * kBendReach) - 2.0f * Ahead(preview + kBendReach) + Ahead(preview);
        const float bend = OwnAxes(kink).x / Square(kBendReach);
        const Vec3 along = OwnAxes(Ahead(1) - Ahead(0));
        const Vec3 motion = speed > kSlowestPace ? OwnAxes(car->RB()->Velocity()) : kForward;
        const float astray = std::atan2(along.x, along.z) - std::atan2(motion.x, motion.z);
        const float closing = Clamp(kStiffness * Aside() / 2, -kFastestReturn, kFastestReturn);
        const float correction = 2 * kStiffness * (astray * pace + closing);
        // A car that is still turning as it takes off lands sideways.
        const float curvature = IsAboutToFly() ? 0 : bend + correction / Square(pace);
        const float yawRate = OwnAxes(car->RB()->AngularVelocity()).y;
        const float degrees = kWheelbase * curvature * kRadToDeg + kYawGain * (speed * curvature - yawRate);
        const auto& steer = car->Steer;
        return degrees / (steer.MaxSteerAngle * (steer.EnableSteerLimit ? steer.SteerLimitCurve.Evaluate(speed) : 1));
    }

    /// It coasts while it is only a little too fast.
    float Pedals() const {
        const float lacking = WantedSpeed() - car->CurrentSpeed();
        return lacking > 0 ? lacking : std::min(0.0f, (lacking + 1) / 2);
    }

    std::vector<DemonstrationRoute::Run> runs;
    Ref<Vorn::CarController> car;
    Vec3 here;
    std::size_t run = 0;
    std::size_t step = 0;
    float stalled = 0;  // seconds
    float swerve = 0;   // metres to the right, to go round a car
    float widest = 0;   // metres beside the route
    bool keys;
    Style style;
    std::map<std::string, bool> held;
};

/// `drive [SECONDS] [timid | aside METRES | passing] [keys]`
Node Drive(Player& player, const Arguments& words) {
    const auto route = FindObjectOfType<DemonstrationRoute>();
    if (!route) throw Error("this scene has no demonstration route");
    std::size_t count = words.Count();
    const bool keys = count > 0 && words.Text(count - 1) == "keys";
    if (keys) --count;
    Style style;
    if (count > 0 && words.Text(count - 1) == "timid") {
        style.timid = true;
        --count;
    } else if (count > 0 && words.Text(count - 1) == "passing") {
        style.passing = true;
        --count;
    } else if (count > 1 && words.Text(count - 2) == "aside") {
        style.aside = words.Number(count - 1);
        count -= 2;
    }
    const float limit = count > 0 ? words.Number(0) : std::numeric_limits<float>::infinity();
    RouteDriver driver(route->Runs(), PlayerCar(), keys, style);
    float seconds = 0;
    for (; seconds < limit && !driver.HasArrived(); seconds += Player::kFrame) {
        driver.Drive();
        player.Frame();
    }
    return Node::Map({{"seconds", seconds}, {"arrived", driver.HasArrived()}, {"widest", driver.Widest()}});
}

const Step kDrive{"drive", &Drive};

}  // namespace
}  // namespace dentwell::playtest
