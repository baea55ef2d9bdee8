/*
 * Lets a car steer itself along the advised route over one stunt piece after another, and checks
 * that it keeps off the rails, ends upright and stays undamaged. In each physics step the driver
 * moves its place on the route forward, and its pedals and steering follow from that place. The
 * test reads the same place to find the road frame beside the car and to tell when the end is
 * near.
 */
#include "platform/geometry/road/road.h"
#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"

namespace dentwell::Vorn {
namespace {

/// Aims at a point a little further along a route, at the speed that the route advises.
class RouteFollower : public Component, public ICarControl {
public:
    Ref<CarController> car;
    std::vector<RouteStep> route;  // a point every metre
    std::size_t reached = 0;

    // Full throttle at 1 m/s or more below the advised speed, fading to none as the car reaches
    // it.
    float Acceleration() const override { return Clamp01(route[reached].speed - car->CurrentSpeed()); }
    // Starts at 1 m/s too fast and is full at 3; at 2 it is half. Below that the car just rolls.
    float BrakeReverse() const override { return Clamp01((car->CurrentSpeed() - route[reached].speed - 1) / 2); }
    float Horizontal() const override {
        // Looks further ahead the faster it goes: 6 points at rest, 14 at 32 m/s.
        const Vec3 aim = transform().InverseTransformPoint(Ahead(6 + RoundToInt(car->CurrentSpeed() / 4)));
        // Full lock from a sixth of a radian, about 10 degrees, off the aim.
        return Clamp(std::atan2(aim.x, aim.z) * 6, -1, 1);
    }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }

private:
    // Stops at the last point, so the route must not be empty. There both distances in the loop
    // below are equal, which ends it.
    Vec3 Ahead(std::size_t metres) const { return route[std::min(reached + metres, route.size() - 1)].position; }
    void FixedUpdate() override {
        const Vec3 here = car->RB()->Position();
        while (Distance(here, Ahead(1)) < Distance(here, Ahead(0))) ++reached;
    }
};

TEST(CourseKit, TheStarterCarDrivesEveryPieceAlongItsRouteUnharmed) {
    const std::pair<const char*, float> piecesAndSpeeds[] = {
        {"{turn: 90, radius: 160, bank: 25}, {turn: -60, radius: 200, bank: 20, rise: -8}", 50},
        {"{turn: 120, radius: 30}", 35},
        {"{kicker: 20}, {gap: 25, rise: -2, slope: -8}, {straight: 50, slope: 0}", 30},
        {"{loop: 15}", 33},
        {"{wallride: -170}", 33},
        {"{corkscrew: 130}", 33},
        {"{turn: 60, radius: 90, surface: ice, speed: 14}", 30},
    };
    for (const auto& [piece, speed] : piecesAndSpeeds) {
        SCOPED_TRACE(piece);
        TestTrack track;
        const Ref<Road> road =
            TestEngine::Spawn(fmt::format("{{position: [0, 100, -10], Road: {{style: course/roads/stunt, pieces: "
                                          "[{{straight: 200}}, {}, {{straight: 100}}]}}}}",
                                          piece))
                ->GetComponent<Road>();
        track.TakeCar("position: [0, 100, 0]");
        // Starts at the piece's speed, turned from m/s into km/h: 35 becomes 126.
        track.Place({0, 100, 0}, 0, speed * 3.6f);
        const Ref<RouteFollower> driver =
            track.car->gameObject().AddComponent<RouteFollower>([&, speed = speed](RouteFollower& added) {
                added.car = track.car;
                added.route = road->Route({.spacing = 1, .topSpeed = speed});
            });
        track.car->SetCarControl(driver);
        float widest = 0;
        EXPECT_TRUE(track.RunUntil([&] {
            // With a point every metre, the index is also the distance along the road.
            const RoadFrame frame = road->FrameAt(static_cast<float>(driver->reached));
            widest = std::max(widest, std::abs(frame.ToLocal(track.Position()).x));
            // Ends 20 points early, before the road runs out. A car that gets stuck runs into the
            // timeout and fails here.
            return driver->reached + 20 > driver->route.size();
        }));
        EXPECT_LT(widest, 4.5f) << "touched a rail";
        EXPECT_LT(track.Tilt(), 5);
        EXPECT_GT(track.car->GetComponent<CarHealth>()->GetCurrentHealth(), 0.99f);
    }
}

}  // namespace
}  // namespace dentwell::Vorn
