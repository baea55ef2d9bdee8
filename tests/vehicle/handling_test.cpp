/*
 * Drives the cars of the fleet with simulated keys and holds acceleration, braking, cornering,
 * jumps and loops to limits. Each Handling test runs once per row of the table on a new track.
 * Reach brings the car to a speed in km/h and leaves the throttle down, so tests that brake
 * release it first. Most and Least sample a value over a stretch of time and return its extreme,
 * and their callbacks often work the keys as well. The last two tests choose their own cars for
 * drifting and for a banked turn.
 */
#include <algorithm>
#include <numeric>

#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

// Both sprint times are exclusive bounds, so a car that has become too quick fails as well as one
// that is too slow.
struct Character {
    const char* name;     // a file in content/cars/fleet/
    float fastestSprint;  // seconds to 100 km/h
    float slowestSprint;
};

constexpr Character kCharacters[] = {
    {"hatchback", 6, 9},   {"saloon", 5, 8},   {"estate", 5, 9},        {"muscle", 3, 6},
    {"drift_coupe", 4, 7}, {"supercar", 2, 4}, {"pickup", 5, 9},        {"off_roader", 5, 9},
    {"van", 8, 13},        {"buggy", 4, 7},    {"monster_truck", 4, 9}, {"hearse", 3, 6},
};

class Handling : public testing::TestWithParam<Character> {
protected:
    void SetUp() override { track.TakeFleetCar(GetParam().name); }

    TestTrack track;
};

TEST_P(Handling, RestsThenPullsAwayStraightThroughEveryGearToItsTopSpeed) {
    track.Run(1);
    const Vec3 rest = track.Position();
    track.Run(3);
    // The first second lets the suspension settle; after that the car may not creep by even a
    // millimetre in three seconds.
    EXPECT_LT(Distance(track.Position(), rest), 0.001f);
    EXPECT_NEAR(rest.y, 0, 0.01f);

    std::vector<int> gears;
    // Listening starts only once the car has come to rest, so the first change heard is the one
    // into first gear.
    track.car->OnChangeGearAction.Add([&](int gear) { gears.push_back(gear); });
    const float start = Time::Now();
    ASSERT_TRUE(track.Reach(100));
    EXPECT_THAT(Time::Now() - start,
                testing::AllOf(testing::Gt(GetParam().fastestSprint), testing::Lt(GetParam().slowestSprint)));

    const float topSpeed = track.car->Engine.MaxSpeed;
    ASSERT_TRUE(track.Reach(topSpeed, 35));
    EXPECT_LT(track.Most(3, [&] { return std::abs(track.car->SpeedInHour() - topSpeed); }), 2);
    EXPECT_LT(std::abs(track.Position().x), 0.5f);
    // Five ratios, for example, must give exactly 1, 2, 3, 4, 5. A skipped gear, or shifting back
    // and forth between two, breaks the match.
    std::vector<int> eachOnce(track.car->Gearbox.GearsRatio.size());
    std::iota(eachOnce.begin(), eachOnce.end(), 1);
    EXPECT_EQ(gears, eachOnce);
}

TEST_P(Handling, StopsFrom100InUnder50MetresAndThenReverses) {
    ASSERT_TRUE(track.Reach(100));
    const Vec3 from = track.Position();
    track.keys->throttle = false;
    track.keys->brake = true;
    ASSERT_TRUE(track.RunUntil([&] { return track.car->CurrentSpeed() < 0.5f; }, 6));
    EXPECT_LT(Distance(track.Position(), from), 50);
    EXPECT_NEAR(track.Yaw(), 0, 2);

    // The brake stays down after the stop, and the same pedal then drives the car backwards.
    track.Run(3);
    EXPECT_EQ(track.car->VehicleDirection(), -1);
    EXPECT_GT(track.car->SpeedInHour(), 20);
}

TEST_P(Handling, TakesFullLockAt80WithoutRollingOverOrSpinning) {
    ASSERT_TRUE(track.Reach(80));
    float tilt = 0;
    float slide = 0;
    // Going straight from one lock to the other also tests the swing of the body, which is harder
    // on the car than one steady turn.
    for (const int side : {1, -1, 1}) {
        track.keys->steer = side;
        const float yaw = track.Yaw();
        tilt = std::max(tilt, track.Most(2, [&] {
            // Full throttle below 80 and none above keeps the speed up through the bend, so that
            // the car cannot pass the test by slowing down.
            track.keys->throttle = track.car->SpeedInHour() < 80;
            slide = std::max(slide, track.Slide());
            return track.Tilt();
        }));
        // Multiplying by the side makes a turn the right way positive for left and right alike.
        EXPECT_GT(DeltaAngle(yaw, track.Yaw()) * side, 25) << "it hardly turns";
    }
    EXPECT_THAT(tilt, testing::AllOf(testing::Gt(1), testing::Lt(14))) << "the body should roll, and only roll";
    EXPECT_LT(slide, 45);
}

TEST_P(Handling, BrakesInABendWithoutSpinning) {
    ASSERT_TRUE(track.Reach(100));
    track.keys->steer = 1;
    track.Run(0.7f);
    track.keys->throttle = false;
    track.keys->brake = true;
    EXPECT_LT(track.Most(1.6f, [&] { return track.Slide(); }), 40);
}

TEST_P(Handling, TheHandBrakeLocksTheRearWheelsOnAStraightAndATouchOfSteeringSwingsTheTail) {
    ASSERT_TRUE(track.Reach(100));
    const Vec3 from = track.Position();
    track.keys->throttle = false;
    track.keys->handBrake = true;
    track.Run(0.3f);
    // This checks both ways: wheels with the hand brake must stand still, and the others must
    // still turn.
    for (const auto& wheel : track.car->Wheels)
        EXPECT_EQ(std::abs(wheel->RPM()) < 1, wheel->HandBrakeWheel) << wheel->Name();
    ASSERT_TRUE(track.RunUntil([&] { return track.car->CurrentSpeed() < 0.5f; }, 10));
    // The limit is about twice that of the brake pedal, since only the rear wheels are held.
    EXPECT_LT(Distance(track.Position(), from), 105);
    EXPECT_NEAR(track.Yaw(), 0, 2);
    EXPECT_LT(std::abs(track.Position().x), 0.5f);

    track.keys->handBrake = false;
    ASSERT_TRUE(track.Reach(90));
    track.keys->throttle = false;
    track.keys->handBrake = true;
    track.keys->steer = 1;
    // Steering lasts a quarter of a second, but the tail may swing furthest after it is released,
    // so both stretches count. The peak must show a real swing without becoming a spin.
    float widest = track.Most(0.25f, [&] { return track.Slide(); });
    track.keys->steer = 0;
    widest = std::max(widest, track.Most(1.5f, [&] { return track.Slide(); }));
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(15), testing::Lt(45)));
}

TEST_P(Handling, LandsAStraightJumpStraight) {
    ASSERT_TRUE(track.Reach(90));
    // The ramp is placed 10 m ahead of wherever the car happens to be, since each car needs its
    // own distance to reach 90. An arc of 15 degrees with radius 40 rises 40 * (1 - cos 15°),
    // about 1.4 m.
    TestTrack::AddCurl({0, 0, track.Position().z + 10}, 40, 15, 8);
    ASSERT_TRUE(track.RunUntil([&] { return !track.car->VehicleIsGrounded(); }, 2));
    const float takeOff = Time::Now();
    ASSERT_TRUE(track.RunUntil([&] { return track.car->VehicleIsGrounded(); }, 4));
    // At 25 m/s and 15 degrees the car leaves with about 6.5 m/s upwards, which is good for some
    // 1.3 s on level ground.
    EXPECT_GT(Time::Now() - takeOff, 1);
    EXPECT_LT(track.Tilt(), 25);
    track.Run(1.5f);
    EXPECT_LT(track.Tilt(), 4);
    EXPECT_NEAR(track.Yaw(), 0, 2);
    EXPECT_GT(track.car->SpeedInHour(), 80);
    EXPECT_GT(track.car->CarHealth()->GetCurrentHealth(), 0.9f);
}

TEST_P(Handling, TakesALoopOf12Metres) {
    // 105 km/h is 29 m/s. Climbing 24 m without drive leaves about 19 m/s at the top, where a
    // radius of 12 needs roughly 11 to hold the car against the track.
    ASSERT_TRUE(track.Reach(105));
    // Open at the foot, so that the way in is clear.
    TestTrack::AddCurl({0, 0, track.Position().z + 10}, 12, 300, 10);
    ASSERT_TRUE(track.RunUntil([&] { return track.Tilt() > 170; }, 4));
    // The top is at twice the radius, 24, so the car is upside down there and still on its wheels.
    EXPECT_GT(track.Position().y, 23.5f);
    EXPECT_TRUE(track.car->VehicleIsGrounded());
    ASSERT_TRUE(track.RunUntil([&] { return track.Tilt() < 80; }, 3));
    EXPECT_TRUE(track.car->VehicleIsGrounded());
    EXPECT_NEAR(track.Position().x, 0, 1);
    EXPECT_GT(track.car->CarHealth()->GetCurrentHealth(), 0.97f);
}

/// A stop with the pedal held down from 130 km/h, on keys, and with the steering held to one side if `steer` says so.
struct FullStop {
    float metres = 0;        // from where the brake went on
    float deceleration = 0;  // on average, in g
    float bestGrip = 0;      // of the front tyres on that ground, in multiples of their load
    float lockedShare = 0;   // of the time above 18 km/h, with a wheel on the ground turning at under half the pace
    float turned = 0;        // degrees of heading
    float widestSlide = 0;   // degrees
};

// Places the car itself, so stops can follow each other on one track. At the end it lets go of the
// brake and the steering, so the next stop does not inherit them.
FullStop StopFrom130(TestTrack& track, Vec3 start, int steer) {
    // Placed a little faster, and in gear: a car in neutral takes the brake pedal for reverse.
    track.Place(start, 0, 132);
    track.keys->throttle = true;
    track.Run(0.25f);
    track.keys->throttle = false;
    track.keys->brake = true;
    track.keys->steer = steer;
    const Vec3 from = track.Position();
    const float yaw = track.Yaw();
    // Measured and not taken as 130, because the moment on the throttle changes the speed, and the
    // deceleration goes with its square.
    const float speed = track.car->CurrentSpeed();
    FullStop stop;
    // Read after the run-up, when the wheels are already on the surface being tested, since the
    // grip wanted is the one on that ground.
    const WheelFrictionCurve& tyre = track.car->Wheels[0]->WheelCollider()->forwardFriction;
    stop.bestGrip = tyre.extremumValue * tyre.stiffness;
    float fast = 0, locked = 0;
    EXPECT_TRUE(track.RunUntil(
        [&] {
            const float pace = track.car->CurrentSpeed();
            if (pace > 5) {
                // Counts samples, not seconds. Only the ratio of the two counters is used.
                ++fast;
                const bool stuck = std::ranges::any_of(track.car->Wheels, [&](const Ref<Wheel>& wheel) {
                    // RPM times pi / 30 is radians per second, and times the radius it is the
                    // speed of the tread: 600 RPM on a radius of 0.3 m gives 18.8 m/s. Wheels in
                    // the air are left out, since they may stop without skidding.
                    return wheel->IsGrounded() && std::abs(wheel->RPM()) * kPi / 30 * wheel->Radius() < pace / 2;
                });
                if (stuck) ++locked;
            }
            stop.widestSlide = std::max(stop.widestSlide, track.Slide());
            return pace < 0.5f;
        },
        20));
    stop.metres = Distance(track.Position(), from);
    // From v² = 2ad. A stop from 36.1 m/s in 66.5 m gives 9.8 m/s², or 1 g. The distance is the
    // straight line between the two ends, so the figure holds only for a straight stop, and the
    // test does not use it for the bend.
    stop.deceleration = Square(speed) / (2 * stop.metres) / 9.81f;
    stop.lockedShare = fast > 0 ? locked / fast : 0;
    stop.turned = std::abs(DeltaAngle(yaw, track.Yaw()));
    track.keys->brake = false;
    track.keys->steer = 0;
    track.Run(0.5f);
    return stop;
}

TEST_P(Handling, AFullBrakeFrom130OnAsphaltOrIceStopsOnTurningWheelsAsHardAsTheTyresGripAndStillSteers) {
    // The sheet covers z from 900 to 1900. Starting at 1000 puts the car well onto it, with 900 m
    // left to stop in.
    TestTrack::Block({0, 0, 1400}, {600, 0.02f, 1000}, "ObjectGroundEntity: {GroundConfig: surfaces/ice}");
    for (const auto& [surface, start] : {std::pair("asphalt", Vec3(0, 0, 0)), std::pair("ice", Vec3(0, 0.02f, 1000))}) {
        SCOPED_TRACE(surface);
        const FullStop straight = StopFrom130(track, start, 0);
        EXPECT_LT(straight.lockedShare, 0.05f);
        // A locked tyre holds only its curve's asymptote, which is 80 % of its best.
        EXPECT_GT(straight.deceleration, 0.93f * straight.bestGrip);
        EXPECT_LT(straight.widestSlide, 1);

        const FullStop bend = StopFrom130(track, start, 1);
        EXPECT_LT(bend.lockedShare, 0.05f);
        EXPECT_GT(bend.turned, 45) << "locked front wheels do not steer";
        EXPECT_LT(bend.widestSlide, 40);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Fleet, Handling, testing::ValuesIn(kCharacters),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Drifting, TheHandBrakeStartsASlideThatTheThrottleHoldsAndLettingGoEndsIt) {
    // The hatchback has to hold its slide for 2 seconds and the drift coupe for 5.
    for (const auto& [character, seconds] : {std::pair("hatchback", 2.0f), std::pair("drift_coupe", 5.0f)}) {
        SCOPED_TRACE(character);
        TestTrack track;
        track.TakeFleetCar(character);
        ASSERT_TRUE(track.Reach(75));
        // The throttle is still down from Reach and stays down to the end, so the slide lives on
        // power once the hand brake is off.
        track.keys->steer = 1;
        track.keys->handBrake = true;
        ASSERT_TRUE(track.RunUntil([&] { return track.Slide() > 22; }, 1));
        track.keys->handBrake = false;

        float widest = 0;
        EXPECT_GT(track.Least(seconds,
                              [&] {
                                  widest = std::max(widest, track.Slide());
                                  return track.Slide();
                              }),
                  20);
        EXPECT_LT(widest, 60);
        EXPECT_GT(track.car->SpeedInHour(), 40);

        track.keys->steer = 0;
        track.Run(1.5f);
        EXPECT_LT(track.Most(1, [&] { return track.Slide(); }), 5);
    }
}

TEST(Banking, TheHatchbackHoldsASteepBankedTurn) {
    constexpr float kRadius = 35;
    constexpr float kBank = 35 * kDegToRad;
    TestTrack track;
    std::vector<std::vector<Vec3>> rows;
    // Both ends of the full circle are included, which makes 121 rows, and the last lies on the
    // first and closes the ring.
    for (int degrees = -30; degrees <= 330; degrees += 3) {
        const Quat turn = AngleAxis(static_cast<float>(degrees), kUp);
        const auto across = [&](float outwards) {
            // The centre line lies at height 10. Seven metres outwards along the slope is 5.7 m
            // further from the middle and 4 m higher.
            return turn * Vec3(-kRadius - outwards * std::cos(kBank), 10 + outwards * std::sin(kBank), 0);
        };
        rows.push_back({across(7), across(-7)});
    }
    TestTrack::AddSurface(rows);
    track.TakeCar();
    ASSERT_TRUE(track.Reach(85));
    // Reach has already worked the car up through the gears on the flat. The roll is set after
    // placing the car, so that it starts with its wheels parallel to the slope.
    track.Place({-kRadius, 10.05f, 0}, 0, 85);
    track.car->transform().SetRotation(Euler(0, 0, -kBank * kRadToDeg));

    const float widest = track.Most(10, [&] {
        const auto outside = [](Vec3 point) { return Length(Vec2(point.x, point.z)) - kRadius; };
        // Steers by where the car will be in 0.4 s on a straight course. That point lies outside
        // the circle even on a perfect line: at 85 km/h it is 9.4 m ahead, and √(35² + 9.4²) - 35
        // is about 1.2, which is taken off.
        const float error = outside(track.Position() + track.car->RB()->Velocity() * 0.4f) - 1.2f;
        // The band of 0.2 either way keeps the wheel from flicking between the locks when the line
        // is nearly right.
        track.keys->steer = error > 0.2f ? 1 : error < -0.2f ? -1 : 0;
        track.keys->throttle = track.car->SpeedInHour() < 90;
        // What is judged is the car's actual place, not the predicted one used for steering.
        return std::abs(outside(track.Position()));
    });
    EXPECT_LT(widest, 3);
    EXPECT_GT(track.car->SpeedInHour(), 80);
    EXPECT_GT(track.car->CarHealth()->GetCurrentHealth(), 0.99f);
}

}  // namespace
}  // namespace dentwell::Vorn
