/*
 * Burns fuel by holding a car's throttle against a wall, and checks the tank, the throttle block,
 * the HUD and the panels that sell or offer fuel. `FuelTrack` builds the level, announces the car
 * and hands out the fuel system and its tank. Some tests drive or place the car in real trigger
 * zones; others raise the station event and call `ChangeFuelValue` on the canvas, which tests the
 * panels without emptying the tank. The refill, station and tow events are reached through static
 * functions, so the tests raise them without holding a sender.
 */
#include "gameplay/fuel/fuel_canvas.h"
#include "gameplay/fuel/fuel_system.h"
#include "gameplay/fuel/gas_station_trigger.h"
#include "gameplay/level/arrow_pointer.h"
#include "level_track.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "save/save_manager.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

/// A car against a wall, so that it can hold the throttle for as long as a test likes, with the fuel of a level.
class FuelTrack : public LevelTrack {
public:
    // The base constructor has to finish first, because it finds the car that `OnCarInited`
    // announces here; the tank is fetched only after that. Near and Twin mirror each other across
    // x, both about 60.2 m from the origin, with Near listed first.
    FuelTrack()
        : LevelTrack("name: Level", R"({SaveManager: {}}, {template: ui/kit/canvas, children: [{template: hud/money}]},
            {template: fuel/system, with: {evacuatePoint: TowedTo, stations: [Far, Near, Twin]}}, {name: TowedTo, position: [0, 0, -50]},
            {name: Far, position: [100, 0, 0]}, {name: Near, position: [-60, 0, 5]}, {name: Twin, position: [60, 0, 5]})") {
        // The wall is 1 m deep around z 3.2, so its near face stands at z 2.7, just ahead of the
        // car.
        Block({0, 1, 3.2f}, {12, 2, 1});
        Vorn::GameController::OnCarInited().Raise(*car);
        Run(0.1f);
        system = FindObjectOfType<FuelSystem>();
        fuel = system->Fuel();
    }

    // Hidden objects are searched too, and the object's own flag is read. The name has to exist in
    // the scene, since the result is dereferenced unchecked.
    bool Shown(std::string_view name) const { return FindObject(name, Inactive::Include)->ActiveSelf(); }
    bool Open(std::string_view panel) const {
        return FindObject(panel, Inactive::Include)->GetComponent<FuelPanel>()->IsPanelActive();
    }
    /// Seconds of throttle until the tank has fallen to `level`.
    float ThrottleUntil(float level) {
        // The throttle stays held on return, so a test that needs the car to rest has to release
        // it.
        keys->throttle = true;
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return fuel->CurrentFuel() <= level; }, 100));
        return Time::Now() - start;
    }

    Ref<FuelSystem> system;
    Ref<CarFuel> fuel;
};

TEST(Fuel, ThrottleEmptiesTheTankWhichBlocksItUntilARefill) {
    FuelTrack track;
    ASSERT_TRUE(track.fuel);
    EXPECT_EQ(track.fuel->CurrentFuel(), 1);
    track.Run(3);
    EXPECT_EQ(track.fuel->CurrentFuel(), 1) << "standing still costs nothing";

    // The two spans add up to 71.4 s for a full tank, a steady 0.014 a second: the first 0.8 takes
    // 57.1 s and the last 0.2 takes 14.3 s.
    EXPECT_NEAR(track.ThrottleUntil(CarFuel::kLowFuel), 57.1f, 0.6f);
    EXPECT_TRUE(track.Shown("Arrow"));
    EXPECT_TRUE(track.Shown("Warning"));
    EXPECT_NEAR(track.ThrottleUntil(0), 14.3f, 0.4f);
    EXPECT_TRUE(track.car->IsBlockAcceleration());
    EXPECT_TRUE(track.Open("RefillPanel"));

    // Switching fuel off lifts the block although the tank is still empty, so switching it on
    // again has to look at the level afresh.
    track.system->ChangeFuelStatus(false);
    EXPECT_FALSE(track.car->IsBlockAcceleration());
    EXPECT_FALSE(track.Shown("Arrow"));
    // The HUD is hidden through its alpha and its object stays active, which is why a plain search
    // still finds it.
    EXPECT_EQ(FindObject("FuelHud")->GetComponent<CanvasGroup>()->Alpha(), 0);
    track.system->ChangeFuelStatus(true);
    EXPECT_TRUE(track.car->IsBlockAcceleration()) << "an empty tank blocks the throttle again";

    track.car->StopCar();
    track.keys->boost = true;
    // The boost is drained first, or the nitro refill would have nothing visible to add.
    ASSERT_TRUE(track.RunUntil([&] { return track.car->BoostAmount() <= 0; }, 20));
    FuelSystem::OnRefill().Raise(StationType::NitroStation);
    EXPECT_GT(track.car->BoostAmount(), 0);
    EXPECT_EQ(track.fuel->CurrentFuel(), 0) << "nitro leaves the tank as it is";

    FuelSystem::OnRefill().Raise(StationType::FuelStation);
    EXPECT_EQ(track.fuel->CurrentFuel(), 1);
    EXPECT_FALSE(track.car->IsBlockAcceleration());
    // The throttle is still held from `ThrottleUntil`, so a second is enough to see the level
    // fall.
    track.Run(1);
    EXPECT_LT(track.fuel->CurrentFuel(), 1) << "and the tank is in use again";
}

TEST(Fuel, AStationSellsARefillToThoseWhoCanPayForIt) {
    // A refill costs 100: with 99 the button stays disabled, and with 100 the purchase leaves
    // exactly 0.
    for (const int money : {99, 100}) {
        SCOPED_TRACE(money);
        FuelTrack track;
        SaveManager::instance()->money = money;
        TestEngine::Spawn(
            "{position: [0, 1, -8], BoxCollider: {size: [4, 2, 4], isTrigger: true}, GasStationTrigger: {}}");
        // A station does not serve a full tank, so a tenth is burnt before the car is set down in
        // the zone, which spans z -10 to -6.
        track.ThrottleUntil(0.9f);
        track.keys->throttle = false;
        track.car->StopCar();
        track.Place({0, 0, -8});
        track.Run(0.2f);
        ASSERT_TRUE(track.Open("FuelPanel"));
        EXPECT_LT(track.car->CurrentSpeed(), 0.1f);
        const auto pay = TestEngine::Find<Button>("Pay");
        EXPECT_EQ(pay->Interactable(), money >= 100);
        if (money < 100) continue;
        pay->onClick.Raise();
        EXPECT_EQ(SaveManager::instance()->money, 0);
        EXPECT_EQ(track.fuel->CurrentFuel(), 1);
        EXPECT_FALSE(track.Open("FuelPanel"));
    }
}

TEST(Fuel, PanelsNeverOpenOverOneAnother) {
    FuelTrack track;
    const auto canvas = FindObjectOfType<FuelCanvas>();
    canvas->ChangeFuelUIStatus(false);
    // Raising the event by hand stands in for a car entering a zone.
    GasStationTrigger::OnStationEnter().Raise(StationType::FuelStation);
    EXPECT_FALSE(track.Open("FuelPanel")) << "no station serves while fuel is switched off";

    canvas->ChangeFuelUIStatus(true);
    // The tank is full here and the panel opens all the same, so the event itself does not ask
    // whether there is room.
    GasStationTrigger::OnStationEnter().Raise(StationType::NitroStation);
    EXPECT_TRUE(track.Open("NitroPanel"));
    canvas->ChangeFuelValue(0);
    EXPECT_FALSE(track.Open("RefillPanel")) << "running dry at a station leaves its panel up";

    TestEngine::Find<GasStationPanel>("NitroPanel")->HidePanel();
    // With no station panel in the way the same zero opens the refill panel, which in turn keeps
    // the next station's panel shut.
    canvas->ChangeFuelValue(0);
    EXPECT_TRUE(track.Open("RefillPanel"));
    GasStationTrigger::OnStationEnter().Raise(StationType::FuelStation);
    EXPECT_FALSE(track.Open("FuelPanel"));
    canvas->ChangeFuelValue(0.21f);
    EXPECT_FALSE(track.Shown("Warning"));
    // The limit belongs to the warning: 0.21 hides it and exactly 0.2 shows it.
    canvas->ChangeFuelValue(0.2f);
    EXPECT_TRUE(track.Shown("Warning"));
}

// A station has nothing to sell to a car whose tank of its kind is full: that car drives on through, and once the
// tank has room the station serves it.
TEST(Fuel, AFullTankDrivesThroughAStationThatHasNothingToSellIt) {
    for (const auto [station, type] :
         {std::pair{"FuelPanel", StationType::FuelStation}, std::pair{"NitroPanel", StationType::NitroStation}}) {
        SCOPED_TRACE(station);
        FuelTrack track;
        TestEngine::Spawn(
            fmt::format("{{position: [0, 1, -30], BoxCollider: {{size: [8, 2, 4], isTrigger: true}}, "
                        "GasStationTrigger: {{stationType: {}}}}}",
                        type == StationType::NitroStation ? "NitroStation" : "FuelStation"));
        track.car->StopCar();
        // The zone spans z -32 to -28. The car is set down 8 m short of it and already moving, so
        // it rolls in without throttle.
        track.Place({0, 0, -40}, 0, 36);
        track.Run(1.5f);
        EXPECT_FALSE(track.Open(station));
        EXPECT_GT(track.car->CurrentSpeed(), 5) << "and it is not stopped";

        // The nitro station looks at the boost, so boost has to be burnt along with the fuel for
        // that case.
        track.keys->boost = type == StationType::NitroStation;
        track.ThrottleUntil(0.99f);
        track.keys->boost = track.keys->throttle = false;
        // Guards the second half: if this tank were still full, the panel would stay shut for the
        // wrong reason.
        ASSERT_FALSE(track.fuel->IsFull(type));
        track.car->StopCar();
        track.Place({0, 0, -40}, 0, 36);
        track.Run(1.5f);
        EXPECT_TRUE(track.Open(station));
        EXPECT_LT(track.car->CurrentSpeed(), 0.5f);
    }
}

// A car towed dry to the pumps stands there: shutting the station's panel must not leave it with no way to fuel.
TEST(Fuel, ShuttingAStationWithTheTankDryOffersTheRefillInstead) {
    for (const auto [station, type] :
         {std::pair{"FuelPanel", StationType::FuelStation}, std::pair{"NitroPanel", StationType::NitroStation}}) {
        SCOPED_TRACE(station);
        FuelTrack track;
        const auto canvas = FindObjectOfType<FuelCanvas>();
        const Ref<GameObject> panel = FindObject(station, Inactive::Include);
        Ref<Button> close;
        // The name "Close" alone may fit buttons of other panels, so the one below this station's
        // panel is picked. Inactive ones are included because the panel is still hidden.
        for (const auto& button : FindObjectsOfType<Button>(Inactive::Include)) {
            if (button->Name() == "Close" && button->transform().IsChildOf(panel->transform())) close = button;
        }
        ASSERT_TRUE(close);

        GasStationTrigger::OnStationEnter().Raise(type);
        close->onClick.Raise();
        EXPECT_FALSE(track.Open("RefillPanel")) << "a tank with fuel in it needs nothing";

        GasStationTrigger::OnStationEnter().Raise(type);
        // The order matters: the station's panel has to be up before the tank reads empty,
        // otherwise the refill panel would open first and block it.
        canvas->ChangeFuelValue(0);
        EXPECT_FALSE(track.Open("RefillPanel")) << "running dry at a station leaves its panel up";
        close->onClick.Raise();
        EXPECT_FALSE(track.Open(station));
        EXPECT_TRUE(track.Open("RefillPanel"));
    }
}

// The tow truck sets the car down at the station's pumps, where its panel sells the fuel: also when the car ran dry
// in that forecourt already, and so never drives into it again.
TEST(Fuel, TheTowTruckDeliversToTheStationsPanelFromAfarOrFromItsOwnForecourt) {
    for (const bool fromTheForecourt : {false, true}) {
        SCOPED_TRACE(fromTheForecourt ? "from its forecourt" : "from afar");
        FuelTrack track;
        // The zone is centred on the tow point at z -50 and reaches 4 m from it each way along x
        // and z.
        TestEngine::Spawn(
            "{position: [0, 1, -50], BoxCollider: {size: [8, 2, 8], isTrigger: true}, GasStationTrigger: {}}");
        track.ThrottleUntil(0.9f);
        track.keys->throttle = false;
        int served = 0;
        // Counts entries however they are raised, so a missing delivery and a double one both show
        // up.
        GasStationTrigger::OnStationEnter().Add(track.system.Get(), [&](StationType) { ++served; });
        if (fromTheForecourt) {
            track.car->StopCar();
            // Inside the zone, yet about 2.8 m from the tow point. That is more than the 1.5 m
            // allowed at the end, so the tow has to move the car.
            track.Place({2, 0, -48});
            track.Run(0.3f);
            ASSERT_EQ(served, 1);
            // The panel is shut and the count cleared, so what is seen later can only come from
            // the tow.
            TestEngine::Find<GasStationPanel>("FuelPanel")->HidePanel();
            served = 0;
        }
        CarFuel::OnEvacuateCar().Raise();
        track.Run(1);
        EXPECT_LT(Distance(track.car->transform().Position(), Vec3(0, 0, -50)), 1.5f);
        EXPECT_EQ(served, 1) << "once, however the car came";
        EXPECT_TRUE(track.Open("FuelPanel"));
    }
}

TEST(Fuel, TheArrowTurnsToTheNearestStationAndATankNeedsNoArrow) {
    FuelTrack track;
    const auto arrow = TestEngine::Find<ArrowPointer>("Arrow");
    EXPECT_EQ(arrow->ResolveTarget()->Name(), "Near") << "the first of two at the same distance";
    arrow->gameObject().SetActive(true);
    track.Run(2);
    // Near lies 60 m towards -x and 5 m towards +z, so its heading is 270 degrees plus about 4.8.
    EXPECT_NEAR(EulerAngles(arrow->transform().Rotation()).y, 270 + std::atan2(5, 60) * kRadToDeg, 2);
    EXPECT_GT(arrow->transform().Position().y, track.car->transform().Position().y + 1);

    // A second tank is started with an empty argument. Stopping, refilling and resuming have to
    // work without an arrow, and with the throttle untouched the level stays at 1.
    const auto bare = track.car->gameObject().AddComponent<CarFuel>();
    bare->Init({});
    bare->StopFuelConsumption();
    bare->RefillFuel();
    bare->ResumeFuelConsumption();
    track.Run(0.5f);
    EXPECT_EQ(bare->CurrentFuel(), 1);
}

}  // namespace
}  // namespace dentwell
