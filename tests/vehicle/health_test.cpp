/*
 * Checks how damage to single parts adds up to a car's health, when the car dies, and what the
 * health bars show. Most tests take a car, hurt its engine or a wheel directly without a
 * collision, and then read the health, the events or the widgets. Recover on the damage controller
 * makes the car whole again.
 */
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/test_track.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

// The share is of the part's full health, not of what is left, so shares from several wounds
// simply add up.
void Wound(DamageableObject& part, float share) { part.SetDamage(part.InitHealth() * share); }

TEST(Health, MultipliesTheWheelGroupsAndTheEngine) {
    // A wheel counts through the average of its group: (0.5 + 1) / 2 = 0.75 for a group of two,
    // and (0.5 + 3) / 4 = 0.875 for four. Half an engine then halves the product.
    for (const auto& [more, afterOneWheel] : {std::pair("", 0.75f), {"with: {frontDrive: true}", 0.875f}}) {
        TestTrack track;
        track.TakeCar(more);
        const CarHealth& health = *track.car->CarHealth();
        EXPECT_EQ(health.GetCurrentHealth(), 1);
        Wound(*track.car->Wheels[0], 0.5f);
        EXPECT_FLOAT_EQ(health.GetCurrentHealth(), afterOneWheel);
        Wound(*track.car->EngineDamageableObject, 0.5f);
        EXPECT_FLOAT_EQ(health.GetCurrentHealth(), afterOneWheel / 2);
    }
}

TEST(Health, ABodyWithNoControllerMeshOrEngineCanBeHitAndRepaired) {
    TestTrack track;
    // Spawned in the air, so that it falls and takes a real hit while those parts are missing.
    const auto body = track.Spawn(
        "{position: [0, 9, 0], Rigidbody: {}, BoxCollider: {}, VehicleDamageController: {}, CarHealth: {}}");
    track.Run(3);
    body->GetComponent<CarHealth>()->UpdateHealthBar();
    body->GetComponent<VehicleDamageController>()->Recover();
    EXPECT_EQ(body->GetComponent<CarHealth>()->GetCurrentHealth(), 1);
}

TEST(Health, ACarDiesOnceAndAgainOnlyAfterARepair) {
    TestTrack track;
    track.TakeCar();
    CarHealth& health = *track.car->CarHealth();
    DamageableObject& engine = *track.car->EngineDamageableObject;
    int halves = 0;
    int deaths = 0;
    int engineDeaths = 0;
    health.OnCarHalfHealth.Add([&] { ++halves; });
    health.OnDie.Add([&] { ++deaths; });
    engine.OnDeathAction.Add([&] { ++engineDeaths; });

    Wound(engine, 0.5f);
    Wound(engine, 0.44f);
    // The event came with both wounds, at 0.5 and at 0.06, so listeners must expect it more than
    // once.
    EXPECT_EQ(halves, 2);
    EXPECT_TRUE(health.IsAlive());
    // The engine would still have 0.04 left. The car already counts as dead at that point and
    // takes the engine with it.
    Wound(engine, 0.02f);
    EXPECT_TRUE(engine.IsDead());
    health.AddDamage(9999);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(engineDeaths, 1);

    track.car->DamageController()->Recover();
    EXPECT_EQ(health.GetCurrentHealth(), 1);
    EXPECT_EQ(deaths, 1);
    health.AddDamage(9999);
    EXPECT_EQ(deaths, 2);
}

TEST(Health, TheScreenBarShowsThePercentageInItsColour) {
    TestTrack track;
    track.TakeCar();
    track.car->CarHealth()->ShowPlayerHealth();
    DamageableObject& engine = *track.car->EngineDamageableObject;
    // The rows must go downwards, since each wound only takes off the difference to the next
    // value. The percentage is cut, not rounded, and the colour follows the number shown: 0.505
    // reads 50% and is yellow although it is above half. At 0.019 the car is dead, hence 0% and
    // not 1%.
    for (const auto& [health, text, color] : {std::tuple(0.515f, "51%", "#00ff00ff"),
                                              {0.505f, "50%", "#ffeb04ff"},
                                              {0.265f, "26%", "#ffeb04ff"},
                                              {0.255f, "25%", "#ff0000ff"},
                                              {0.019f, "0%", "#ff0000ff"}}) {
        Wound(engine, engine.HealthPercent() - health);
        EXPECT_EQ(track.Find<Text>("Percent")->GetText(), text);
        EXPECT_EQ(track.Find<Image>("Fill")->GetColor().Hex(), color);
    }
}

TEST(Health, ABotsBarGrowsTurnsFromGreenToRedAndGoesWithItsLife) {
    TestTrack track;
    track.TakeCar(
        R"(CarHealth: {healthCanvas: Bar, healthImage: Fill, precentageText: Percent, from: "#00ff00", to: "#ff0000"},
                     children: [{name: Bar, template: cars/parts/health_bar}])");
    const auto bar = FindObject("Bar");
    track.car->CarHealth()->ShowEnemyHealth();
    Wound(*track.car->EngineDamageableObject, 0.5f);
    // Gives the bar time to finish growing before its scale is read.
    track.Run(0.6f);
    EXPECT_FLOAT_EQ(bar->transform().LocalScale().x, 0.0352f);
    EXPECT_EQ(track.Find<Image>("Fill")->FillAmount(), 0.5f);
    // Halfway is full yellow, whereas a plain average of green and red would be much darker.
    EXPECT_EQ(track.Find<Text>("Percent")->GetColor().Hex(), "#ffff00ff");
    track.car->EngineDamageableObject->Kill();
    EXPECT_FALSE(bar->ActiveSelf());
}

}  // namespace
}  // namespace dentwell::Vorn
