/*
 * Drives a bike, and then a car with a trailer, through held keys and simulated time, and checks
 * lean, speed, crash state and coupling. Keys stay as set until a test changes them, so each phase
 * starts from the motion and the keys that the last one left.
 */
#include "vehicle/bike/bike_controller.h"
#include "vehicle/test_track.h"
#include "vehicle/trailer/trailer_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

TEST(Bike, StandsRidesLeansIntoABendAndPaddlesBackwards) {
    TestTrack track;
    track.TakeCar("", "cars/bike");
    EXPECT_LT(track.Most(2, [&] { return track.Tilt(); }), 2);
    ASSERT_TRUE(track.Reach(70));
    EXPECT_NEAR(track.Position().x, 0, 0.5f);

    track.keys->throttle = false;
    track.keys->steer = 1;
    track.Run(2);
    EXPECT_GT(track.Yaw(), 20);
    // The right side dips by more than about 23 degrees, into the right-hand bend.
    EXPECT_LT(track.car->transform().Right().y, -0.4f);

    track.keys->steer = 0;
    track.keys->brake = true;
    // Long enough to stop and then back up on the same key. The speed has no sign, so the
    // direction is checked apart.
    track.Run(6);
    EXPECT_LT(track.Tilt(), 3);
    EXPECT_EQ(track.car->VehicleDirection(), -1);
    EXPECT_NEAR(track.car->CurrentSpeed(), 3, 0.3f);
    track.car->SetCarControl(nullptr);
    track.Run(2);
    EXPECT_LT(track.car->CurrentSpeed(), 1);
}

TEST(Bike, AWallThrowsTheRiderUntilItIsReset) {
    TestTrack track;
    track.TakeCar("", "cars/bike");
    const auto bike = track.car.As<BikeController>();
    int crashes = 0;
    bike->OnCrashAction.Add([&] { ++crashes; });
    ASSERT_TRUE(track.Reach(60));
    track.Block({0, 2, track.Position().z + 10}, {20, 4, 1});
    track.Run(2);
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(bike->CurrentAcceleration(), 0);

    // Moved away from the wall before the reset.
    track.Place({50, 0, 0});
    bike->ResetVehicle();
    EXPECT_FALSE(bike->InCrash());
    EXPECT_FALSE(bike->BlockControl());
}

TEST(Trailer, HitchesFollowsAndIsLeftBehindWhenTheCouplingBreaks) {
    TestTrack track;
    track.TakeCar();
    int changes = 0;
    track.car->OnConnectTrailer.Add([&] { ++changes; });
    // With no trailer about, this must change nothing and raise no event.
    track.car->TryConnectDisconnectTrailer();
    EXPECT_EQ(changes, 0);

    // Set down off centre and turned by 12 degrees, so hitching has to draw it into line.
    const auto trailer = track.Spawn("{template: cars/trailer, position: [0.6, 0, -4.7], rotation: [0, -12, 0]}")
                             ->GetComponent<TrailerController>();
    track.Run(0.5f);
    ASSERT_TRUE(track.car->CanConnectTrailer());
    track.car->TryConnectDisconnectTrailer();
    const auto gap = [&] {
        return Distance(trailer->TrailerConnectorPosition->Position(), track.car->TrailerConnectorPosition->Position());
    };
    track.Run(3);
    EXPECT_LT(gap(), 0.03f);
    EXPECT_FLOAT_EQ(trailer->TrailerSupportObject->transform().LocalPosition().y, 0.5f);

    ASSERT_TRUE(track.Reach(40));
    track.keys->throttle = false;
    track.keys->steer = 1;
    EXPECT_LT(track.Most(3, gap), 0.1f);
    EXPECT_GT(trailer->transform().Up().y, 0.95f);
    track.keys->steer = 0;
    track.keys->brake = true;
    track.Run(0.1f);
    EXPECT_GT(trailer->Wheels[0]->WheelCollider()->brakeTorque, 0);

    // So weak a joint gives way as the car pulls off again.
    trailer->ConfigurableJoint()->breakForce = 1;
    track.keys->brake = false;
    ASSERT_TRUE(track.Reach(80));
    EXPECT_FALSE(track.car->ConnectedTrailer());
    // One for hitching and one for the break.
    EXPECT_EQ(changes, 2);
    EXPECT_GT(gap(), 10);
}

}  // namespace
}  // namespace dentwell::Vorn
