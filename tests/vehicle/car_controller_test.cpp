/*
 * Holds keys for a car on a test track, lets simulated time pass and checks what the car reports
 * about its gearbox, brakes, boost, tuning and tyres. Keys persist between runs, so a case sets
 * only those that differ from its previous phase. The cases on stray wheels, ground surfaces and
 * quality need no car and run on a bare engine.
 */
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/package/quality_switch.h"
#include "vehicle/package/settings.h"
#include "vehicle/test_track.h"
#include "vehicle/wheels/ground_detection.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Fixture and track in one, so each case begins with a car of its own. Both bases have a Run, and
// the using-declaration picks the track's; without it the plain name would be ambiguous.
class Car : public testing::Test, public TestTrack {
protected:
    void SetUp() override { TakeCar(); }
    using TestTrack::Run;

    // One flag for each wheel, in the order of the car's list: the front pair, then the rear pair.
    std::vector<bool> Braking() const {
        std::vector<bool> braking;
        for (const Ref<Wheel>& wheel : car->Wheels) braking.push_back(wheel->WheelCollider()->brakeTorque > 0);
        return braking;
    }
};

TEST_F(Car, ThePedalsSwapInReverseAndTheBoxPassesThroughNeutral) {
    std::vector<int> gears;
    car->OnChangeGearAction.Add([&](int gear) { gears.push_back(gear); });
    // From a standstill the brake key drives backwards, so it reads as full acceleration and the
    // car moves at nearly 180 degrees to its nose.
    keys->brake = true;
    Run(1.5f);
    EXPECT_EQ(car->CurrentAcceleration(), 1);
    EXPECT_GT(Slide(), 179);

    keys->brake = false;
    keys->throttle = true;
    Run(0.1f);
    // Still rolling backwards, the car takes the throttle key as its brake; it goes into first
    // only after passing neutral.
    EXPECT_EQ(car->CurrentBrake(), 1);
    ASSERT_TRUE(RunUntil([&] { return car->VehicleDirection() == 1; }, 3));
    EXPECT_THAT(gears, ElementsAre(-1, 0, 1));
}

TEST_F(Car, AManualBoxHoldsItsGearOnTheLimiterAndIgnoresAShiftDuringAShift) {
    car->Gearbox.AutomaticGearBox = false;
    // At a probability of 1 no backfire is left to chance, so they can be counted.
    car->Engine.ProbabilityBackfire = 1;
    int backfires = 0;
    car->BackFireAction.Add([&] { ++backfires; });
    // No time passes between the two calls, so the second falls within the first shift and must do
    // nothing: one backfire, and first gear below.
    car->NextGear();
    car->NextGear();
    EXPECT_EQ(backfires, 1);

    keys->throttle = true;
    ASSERT_TRUE(RunUntil([&] { return car->InCutOff(); }, 8));
    // On the limiter the speed stays under 65, because the manual box does not shift up by itself.
    EXPECT_LT(Most(3, [&] { return car->SpeedInHour(); }), 65);
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_GT(backfires, 5);
}

TEST_F(Car, TheHandBrakeHoldsTheRearAloneAndABurnoutFreesTheDriveWheels) {
    ASSERT_TRUE(Reach(60));
    // The throttle is still held from reaching the speed. With both pedals down only the front
    // wheels brake, and the driven rear ones can spin.
    keys->brake = true;
    Run(0.1f);
    EXPECT_THAT(Braking(), ElementsAre(true, true, false, false));
    keys->throttle = false;
    Run(0.1f);
    EXPECT_THAT(Braking(), ElementsAre(true, true, true, true));
    // The foot brake is still down, yet the front wheels must be free while the hand brake is on.
    keys->handBrake = true;
    Run(0.1f);
    EXPECT_THAT(Braking(), ElementsAre(false, false, true, true));
}

TEST_F(Car, LocksAndABrokenEngineTakeTheThrottleAway) {
    keys->throttle = true;
    keys->steer = 1;
    // This lock takes the steering as well; the acceleration lock further down leaves it, so the
    // wheels reach full steering angle there.
    car->SetBlockControl(true);
    Run(1);
    EXPECT_LT(car->CurrentSpeed(), 0.01f);
    EXPECT_EQ(car->CurrentSteerAngle(), 0);

    car->SetBlockControl(false);
    car->SetIsBlockAcceleration(true);
    Run(1);
    EXPECT_LT(car->CurrentSpeed(), 0.05f);
    EXPECT_EQ(car->CurrentSteerAngle(), car->Steer.MaxSteerAngle);

    car->SetIsBlockAcceleration(false);
    // Losing a quarter of the engine's health leaves three quarters of the throttle.
    car->EngineDamageableObject->SetDamage(car->EngineDamageableObject->Health / 4);
    Run(0.1f);
    EXPECT_FLOAT_EQ(car->CurrentAcceleration(), 0.75f);
}

TEST_F(Car, BoostPushesHarderUntilTheTankIsEmpty) {
    ASSERT_TRUE(Reach(100));
    const auto gainInASecond = [&] {
        const float before = car->CurrentSpeed();
        Run(1);
        return car->CurrentSpeed() - before;
    };
    const float plain = gainInASecond();
    keys->boost = true;
    const float tank = car->Engine.BoostAmount;
    EXPECT_GT(gainInASecond(), plain * 1.4f);
    // Boost uses one unit a second, so running for as many seconds as the tank holds is sure to
    // empty it.
    EXPECT_NEAR(car->BoostAmount(), tank - 1, 0.03f);
    Run(tank);
    EXPECT_FALSE(car->InBoost());

    // Shares are of a full tank, and the level stays between empty and full: from an empty tank,
    // -1 leaves 0, 0.25 gives a quarter and 1.5 stops at full.
    for (const auto& [share, level] : {std::pair(-1.0f, 0.0f), std::pair(0.25f, 0.25f), std::pair(1.5f, 1.0f)}) {
        car->FillBoostAmount(share);
        EXPECT_FLOAT_EQ(car->BoostAmount(), level * tank);
    }
}

TEST_F(Car, ResetHopsInNeutralAndMoveToPositionArrivesStanding) {
    ASSERT_TRUE(Reach(30));
    keys->throttle = false;
    car->ResetVehicle();
    EXPECT_EQ(car->CurrentGear(), 0);
    EXPECT_GT(Most(0.6f, [&] { return Position().y; }), 0.6f);

    // The car still has speed here. Staying within half a metre for a second shows that the move
    // took it away, and the constraints show that the body is free again.
    car->MoveToPosition(Spawn("{position: [50, 0, 7], rotation: [0, 90, 0]}")->transform());
    Run(1);
    EXPECT_LT(Distance(Position(), Vec3(50, 0, 7)), 0.5f);
    EXPECT_NEAR(Yaw(), 90, 1);
    EXPECT_EQ(car->RB()->Constraints(), RigidbodyConstraints::None);
}

TEST_F(Car, MeasuresItselfWhicheverWayItFaces) {
    // Measured along the world's axes, a body 1.72 by 3.9 turned by 40 degrees would be about 3.8
    // wide.
    const auto turned = AddCar("position: [20, 0, 5], rotation: [0, 40, 0]");
    EXPECT_NEAR(turned->Size(), 3.9f, 0.001f);
    EXPECT_NEAR(turned->Bounds().Size().x, 1.72f, 0.001f);

    // 10 to the side and 10 ahead make 14.14 m/s at 45 degrees, which is 50.9 km/h or 31.6 mph.
    car->RB()->SetVelocity({10, 0, 10});
    ASSERT_TRUE(RunUntil([&] { return car->CurrentSpeed() > 1; }, 1));
    EXPECT_NEAR(car->VelocityAngle(), 45, 0.01f);
    EXPECT_NEAR(car->SpeedInHour(), 50.9f, 0.1f);
    B::GameSettings().EnumMeasurementSystem = MeasurementSystem::Mile;
    EXPECT_NEAR(car->SpeedInHour(), 31.6f, 0.1f);
}

TEST_F(Car, TuningReachesTheEngineTheBodyAndTheRearTyres) {
    // The 60, the 9 and the final 0.5 return below as top speed, boost and the sideways stiffness
    // of the rear tyres; the front ones keep 1.
    car->InitSettings({200, 7000, 6800, 6400, 6500, 60, 9, 7, 0.5f});
    EXPECT_EQ(car->BoostAmount(), 9);
    EXPECT_EQ(car->DamageController()->DamageFactor(), 5);
    keys->throttle = true;
    EXPECT_NEAR(Most(10, [&] { return car->SpeedInHour(); }), 60, 1);
    EXPECT_EQ(car->Wheels[0]->WheelCollider()->sidewaysFriction.stiffness, 1);
    EXPECT_EQ(car->Wheels[2]->WheelCollider()->sidewaysFriction.stiffness, 0.5f);
}

TEST_F(Car, TyresSpinAndHeatOnIceAndGripAgainBeyondIt) {
    // The ice reaches from z 96 to 120, so the car starts on it at 100 and is well past it at 150.
    Block({0, 0, 108}, {20, 0.02f, 24}, "ObjectGroundEntity: {GroundConfig: surfaces/ice}");
    Place({0, 0.02f, 100});
    const Wheel& driven = *car->Wheels[2];
    keys->throttle = true;
    Run(2);
    EXPECT_EQ(driven.CurrentGroundConfig()->Caption, "Ice");
    EXPECT_TRUE(driven.HasForwardSlip());
    EXPECT_EQ(driven.SlipNormalized(), 1);
    EXPECT_NEAR(driven.WheelTemperature(), 0.18f, 0.03f);
    EXPECT_LT(car->SpeedInHour(), 20);
    EXPECT_EQ(car->CurrentGear(), 1) << "a spinning wheel holds the gear";

    ASSERT_TRUE(RunUntil([&] { return Position().z > 150; }));
    EXPECT_EQ(driven.CurrentGroundConfig()->Caption, "Asphalt");
    EXPECT_EQ(driven.SlipNormalized(), 0);
}

TEST(Wheels, OneOutsideAVehicleRemovesItself) {
    TestEngine engine;
    const auto stray = engine.Spawn("{Wheel: {WheelView: View}, children: [{name: View}]}");
    engine.Frames(3);
    EXPECT_FALSE(stray->GetComponent<Wheel>());
    // Taking the expected error also keeps it from failing the test when the engine is destroyed.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Parents without CarController")));
}

TEST(GroundSurfaces, TheFirstGroundDetectionStays) {
    TestEngine engine;
    engine.Spawn("GroundDetection: {DefaultGroundConfig: surfaces/sand}");
    const auto second = engine.Spawn("GroundDetection: {DefaultGroundConfig: surfaces/ice}");
    EXPECT_FALSE(second->GetComponent<GroundDetection>());
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->Caption, "Sand");
}

TEST(GroundSurfaces, ATerrainAnswersByItsPaintAndWithItsDefaultOffTheMap) {
    TestEngine engine;
    // Texture 1 is listed twice: the first entry, sand, holds and the second is logged as an
    // error. Texture 0 has no entry, so painted grass gets the default.
    const auto ground = engine.Spawn(R"(
position: [500, 0, 0]
Terrain:
  size: 100
  resolution: 8
  material: materials/ground/land
  layers: [{name: grass, color: green}, {name: beach, color: yellow, at: [0, -40], size: [120, 40]}]
TerrainGroundEntity:
  DefaultConfig: surfaces/grass
  GroundConfigs: [{TextureIndex: 1, GroundConfig: surfaces/sand}, {TextureIndex: 1, GroundConfig: surfaces/ice}]
)");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("The value [1] is already in the dictionary")));
    // Past the far edge, a single cell index would run on into the beach of the next column.
    for (const auto& [x, z, surface] : {std::tuple(530, -40, "Sand"),
                                        {460, 30, "Grass"},
                                        {500, 60, "Grass"},
                                        {400, -40, "Grass"},
                                        {600, -40, "Grass"}}) {
        // The terrain is centred on x 500 and reaches 50 each way, so x 400 and 600 and z 60 lie
        // off it. The point at 530, -40 is 30 from the centre and on the beach.
        EXPECT_EQ(ground->GetComponent<IGroundEntity>()->GetGroundConfig(Vec3(x, 0, z))->Caption, surface)
            << x << ", " << z;
    }
}

TEST(QualitySwitches, StartFromTheCurrentLevelWhenTheStoredOneIsGoneAndWrapRound) {
    TestEngine engine;
    // No level has this number, so the switch must keep the current one, the last. One click then
    // wraps to 0 and stores it.
    Preferences::SetInt("Quality", 99);
    Quality::SetLevel(Quality::Count() - 1);
    const auto control = engine.Spawn("{Text: {}, QualitySwitch: {CurrentFpsText: .}}")->GetComponent<QualitySwitch>();
    engine.Frames();
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
    control->OnPointerClick({});
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Preferences::GetInt("Quality", -1), 0);
}

}  // namespace
}  // namespace dentwell::Vorn
