/*
 * Covers what happens to cars around the driving itself: who may be hunted, how a wreck returns,
 * how a car behaves in the air and what a hit costs. Each test builds its own track, places or
 * kills cars directly and lets time run, since respawning, tilting and cooldowns work over time.
 * The expected values depend on those run times, so changing a duration can move a check to the
 * other side of a delay.
 */
#include "gameplay/cars/car_respawn_manager.h"
#include "gameplay/cars/cars_manager.h"
#include "gameplay/cars/landing_stabilizer.h"
#include "level_track.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

using Vorn::TestTrack;

TEST(CarsManager, OffersOnlyOtherLiveCarsAndKnowsThePlayers) {
    // The player's car is never added by hand; the manager has it from the start.
    LevelTrack track("CarsManager: {carModel: CarModel}");
    const auto hunter = track.AddCar("position: [0, 0, 40]");
    // Both twins are 20 m from the hunter, so the tie goes to the one registered first.
    const auto twin = track.AddCar("position: [0, 0, 60]");
    const auto laterTwin = track.AddCar("position: [0, 0, 60]");
    CarsManager::AddCars(std::vector{hunter, twin, laterTwin});
    Vorn::IPursuitTargets& targets = *InstanceOf<Vorn::IPursuitTargets>();
    const Vec3 from = hunter->transform().Position();

    EXPECT_EQ(targets.NearestTarget(*hunter, from), twin);
    CarsManager::RemoveCar(twin);
    EXPECT_EQ(targets.NearestTarget(*hunter, from), laterTwin);
    laterTwin->EngineDamageableObject->Kill();
    EXPECT_EQ(targets.NearestTarget(*hunter, from), track.car);
    // Repeated because the pick is random: with the hunter itself and the wreck left out, the
    // player is the single answer.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(targets.RandomTarget(*hunter), track.car);

    track.car->EngineDamageableObject->Kill();
    EXPECT_FALSE(targets.NearestTarget(*hunter, from));
    // GetRandomCar still offers wrecks, while RandomTarget and NearestTarget want a car that runs.
    EXPECT_TRUE(CarsManager::GetRandomCar(*hunter));
    EXPECT_FALSE(targets.RandomTarget(*hunter));

    for (const auto& car : {track.car, hunter, laterTwin}) CarsManager::RemoveCar(car);
    EXPECT_FALSE(CarsManager::GetRandomCar(*hunter));
    // The manager goes with its level. Calls to the static functions after that must be harmless
    // and register nothing; the targets reference is not used from here on.
    Destroy(track.level);
    track.Frames();
    CarsManager::AddCar(twin);
    EXPECT_FALSE(CarsManager::GetRandomCar(*hunter));
}

TEST(CarsManager, APursuerTurnsFromAWreckedPlayerToARegisteredCar) {
    LevelTrack track("CarsManager: {carModel: CarModel}");
    const auto hunter = track.AddCar("tag: Enemy, position: [0, 0, 40]");
    const auto prey = track.AddCar("tag: Enemy, position: [0, 0, 90]");
    CarsManager::AddCars(std::vector{hunter, prey});
    track.car->EngineDamageableObject->Kill();
    EXPECT_EQ(Vorn::NextTarget(track.car->RB(), *hunter), prey->RB());
}

TEST(CarRespawnManager, BringsTheCarBackRepairedAndIgnoresASecondRequest) {
    // Fade and input start inactive, and FindObject tells by finding them whether the respawn has
    // switched them on.
    LevelTrack track("CarRespawnManager: {carModel: CarModel, fade: Fade, inputUI: Input}",
                     "{name: Fade, active: false, Image: {}}, {name: Input, active: false}");
    const auto respawn = track.level->GetComponent<CarRespawnManager>();
    track.Place({30, 0, 80}, 90, 60);
    track.car->EngineDamageableObject->Kill();
    respawn->RespawnCar();
    track.Run(0.9f);
    EXPECT_TRUE(FindObject("Fade"));
    // Made while the first request is running. Had it started over, the respawn would be just 0.6
    // s old at the checks below, and the first one was still unfinished after 0.9 s.
    respawn->RespawnCar();
    track.Run(0.6f);

    EXPECT_FALSE(FindObject("Fade"));
    EXPECT_TRUE(FindObject("Input"));
    EXPECT_FALSE(track.car->RB()->IsKinematic());
    EXPECT_LT(Length(track.Position()), 0.3f);
    EXPECT_NEAR(track.Yaw(), 0, 1);
    EXPECT_EQ(track.car->CarHealth()->GetCurrentHealth(), 1);
}

TEST(LandingStabilizer, ThePedalsTiltTheCarOnceItHasFlownForAMoment) {
    const std::tuple<bool, bool, float> cases[] = {{true, false, 1}, {false, true, -1}, {true, true, 0}};
    for (const auto& [throttle, brake, noseDown] : cases) {
        TestTrack track;
        // Without angular drag the spin is what the stabilizer gave, with nothing taken off again.
        track.TakeCar("LandingStabilizer: {}, Rigidbody: {angularDrag: 0}");
        track.Place({0, 50, 0});
        track.keys->throttle = throttle;
        track.keys->brake = brake;
        // A fifth of a second in the air is too short for the pedals to act. Later throttle turns
        // the nose down, brake turns it up, and both together cancel out.
        track.Run(0.2f);
        EXPECT_NEAR(track.car->RB()->AngularVelocity().x, 0, 0.01f);
        track.Run(1.05f);
        EXPECT_NEAR(track.car->RB()->AngularVelocity().x, noseDown, 0.05f);
    }
}

TEST(LandingStabilizer, OtherwiseSinksTheCentreOfMassUntilTheCarLands) {
    TestTrack track;
    track.TakeCar("LandingStabilizer: {enebleManualFrontTilt: false}");
    const Vec3 normal = track.car->RB()->CenterOfMass();
    track.Place({0, 8, 0});
    // From 8 m a fall takes about 1.28 s at ordinary gravity, so after 1.1 s the car is still in
    // the air and its centre of mass has reached the lowered place. The long run after that covers
    // landing and return.
    track.Run(1.1f);
    EXPECT_LT(Distance(track.car->RB()->CenterOfMass(), {0, 0, 0.1f}), 0.05f);
    track.Run(7);
    EXPECT_LT(Distance(track.car->RB()->CenterOfMass(), normal), 0.01f);
}

TEST(PlayerDamager, CostsTheEngineAtEachContactOutsideItsRest) {
    TestTrack track;
    // Ordinary crash damage is switched off, so that what the engine loses comes from the damager
    // alone.
    track.TakeCar("VehicleDamageController: {damageFactor: 0}");
    track.Block({0, 1, 4}, {8, 2, 1},
                "PlayerCollisionDetector: {}, PlayerDamager: {playerCollisionDetector: ., hitCooldown: 3}");
    const auto engine = track.car->EngineDamageableObject;
    // The car is driven at the wall about every 2 s with a cooldown of 3: the first contact costs
    // 20, the second falls into the rest, and the third, some 4 s after the first, brings the sum
    // to 40.
    for (const float lost : {20, 20, 40}) {
        track.Place({}, 0, 20);
        track.Run(2);
        EXPECT_EQ(engine->InitHealth() - engine->Health, lost);
    }
}

}  // namespace
}  // namespace dentwell
