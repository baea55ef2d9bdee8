/*
 * Plays the drift city's rules from the menu to the end panels, with a bare yard put in place of
 * the real OceanCity scene. The fixture writes that yard into a temporary folder, starts the
 * engine on it and waits for the menu; Enter then stores the mission and the points in the save
 * and loads the city, which reads them. BankADrift and Pass move the car by setting its body
 * directly, so scores and gates do not depend on driving. The tests compare the save, the panels
 * and the countdown, and the last test checks the analytics steps on plain data without an engine.
 */
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/drift/drift_score_system.h"
#include "gameplay/missions/count_down_timer.h"
#include "modes/race/drift/drift_level_controller.h"
#include "modes/race/drift/drift_missions.h"
#include "modes/race/drift/weather_controller.h"
#include "platform/core/text.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/settings/quality_level_manager.h"
#include "save/save_manager.h"
#include "support/games_project.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// The drift city's rules in a bare yard: a free ride of 20 s, a three-gate mission of 10 s, and a pool of water.
constexpr std::string_view kYard = R"(
objects:
  - template: skies/dusk
  - {name: Ground, layer: Ground, position: [0, -0.5, 0], Solid: {mesh: {Box: {size: [400, 1, 400]}}, material: materials/ground/tarmac, collider: Box}}
  - {template: modes/drift/level, with: {start: [0, 0.05, 0]}}
  - template: modes/drift/rules
    with: {missions: [FreeRide, Mission1], water: [Pool], traffic: Traffic}
  - {name: Traffic, active: false}
  - name: FreeRide
    active: false
    DriftMissionContainer: {missionType: FreeRide, spawnPoint: ./Spawn, driftMission: .}
    FreeRideMission: {infoText: Info, timer: CountDown, startTime: 20}
    children: [{name: Spawn, position: [0, 0.05, -20]}]
  - name: Mission1
    active: false
    DriftMissionContainer: {missionType: Miision_1, spawnPoint: ./Spawn, driftMission: .}
    CheckPointsTimeMission: {infoText: Info, timer: CountDown, checkPointsController: ./Gates, startTime: 10, additionalTime: 4}
    children:
      - {name: Spawn, position: [0, 0.05, 0]}
      - name: Gates
        DriftCheckPointsController: {checkPoints: [G1, G2, G3]}
        children: [{each: {i: [1, 2, 3]}, name: G$(i), template: modes/drift/gate, position: [0, 0, $(i * 40)]}]
  - {template: modes/drift/arcade, with: {weather: Weather}, position: [-60, 0, 0]}
  - {name: Pool, layer: Trigger, position: [120, 0, 0], BoxCollider: {isTrigger: true, size: [20, 4, 20]}, PlayerDetectTrigger: {}}
)";

// Members are used in a fixed order: the constructor reaches the main menu, Enter loads the city
// and fills `car` and `score`, and the other helpers rely on those two.
class DriftCity : public testing::Test {
protected:
    // WriteContent runs while the arguments for `engine` are made, so the yard and the scene list
    // are on disk before the engine reads its content. It uses `content`, which is built earlier
    // because it is declared earlier.
    DriftCity()
        : engine({.firstScene = "InitScene", .extraContent = {WriteContent()}}, {{"device.yaml", "ads: none"}}) {
        Await("MainMenu");
    }

    // Writes the yard as OceanCity and a copy of the games project whose scene list is cut to the
    // three scenes that these tests visit. Returns the folder so that it can be given to the
    // engine directly.
    std::filesystem::path WriteContent() const {
        Files::WriteAtomically(content.Path() / "scenes/OceanCity.yaml", kYard);
        const Node scenes = Node::List({"InitScene", "MainMenu", "OceanCity"});
        Files::WriteAtomically(content.Path() / "project.yaml", GamesProject().With("scenes", scenes).ToJson());
        return content.Path();
    }

    // Both conditions are needed: the scene must carry the right name and its loading must be
    // over. ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper
    // but not its caller.
    void Await(std::string_view scene) {
        using namespace Zelq::SceneLoaderBase;
        ASSERT_TRUE(engine.RunUntil([scene] { return GetCurrentSceneName() == scene && !IsLoadingLevel(); })) << scene;
    }

    /// Into the city to play the mission of that number, with these drift points towards a car of that price.
    void Enter(int mission, int current = 0, int price = 0) {
        // The save is filled before the switch, because the city picks its mission and its bar
        // from it while it starts.
        SaveManager::SaveLaunchedDriftLevelIndex(mission);
        Progress().CurrentDriftPoints = current;
        Progress().DriftPointsToUnlockNextCar = price;
        Zelq::SceneLoaderBase::SwitchToScene("OceanCity");
        Await("OceanCity");
        engine.Run(1);
        // Looked up after the load, since these objects belong to the new scene. The second that
        // was just run also counts against the mission's clock.
        car = FindObjectOfType<CarModel>()->CurrentCarController();
        score = FindObjectOfType<DriftScoreSystem>();
    }

    static SaveManager& Save() { return *SaveManager::instance(); }
    static DriftPointProgressData& Progress() { return Save().DriftPointsProgressData; }
    static std::string Shown(std::string_view name) { return TestEngine::Find<Text>(name)->GetText(); }
    /// A text on one of the panels, by its path below the panel.
    static std::string OnPanel(std::string_view panel, std::string_view path) {
        return FindObject(panel)->transform().Find(path)->GetComponent<Text>()->GetText();
    }
    // Reads the group's alpha, so a panel that is still fading in or out counts as shown.
    static bool PanelShown(std::string_view name) { return TestEngine::Find<CanvasGroup>(name)->Alpha() > 0; }

    /// Slides at 45 degrees and 15 m/s for a while, then lets the drift be banked.
    int BankADrift(float seconds) {
        const int before = score->CollectedPointsOnSession();
        // Rotation, spin and velocity are set again before every physics step, otherwise tyre grip
        // would straighten the slide. The car faces +z and moves at 45 degrees to it, about 10.6
        // m/s along x and along z, so a slide of one second from the mission's spawn point ends
        // well short of the first gate at z = 40.
        for (int step = RoundToInt(seconds / Time::kFixedStep); step > 0; --step) {
            car->RB()->SetRotation({});
            car->RB()->SetAngularVelocity({});
            car->RB()->SetVelocity(Euler(0, 45, 0) * kForward * 15.0f);
            engine.Frames(1, Time::kFixedStep);
        }
        // The car stands still and 1.3 s pass, which is what lets the points of the slide reach
        // the session's count. The difference returned is then the yield of this one drift.
        car->RB()->SetVelocity({});
        engine.Run(1.3f);
        return score->CollectedPointsOnSession() - before;
    }

    // Puts the car into a gate by its number, for example z = 80 for gate 2, and then off to the
    // side. Leaving in between makes the next call a clean entry, and the frames give the triggers
    // time to notice each move.
    void Pass(int gate) {
        car->RB()->SetPosition({0, 0.6f, 40.0f * static_cast<float>(gate)});
        engine.Frames(3);
        car->RB()->SetPosition({-30, 0.6f, 0});
        engine.Frames(3);
    }

    // Must stay above `engine`, whose construction writes into this folder. Destruction goes the
    // other way round, so the engine is gone before the folder is.
    Files::TemporaryFolder content;
    TestEngine engine;
    Ref<Vorn::CarController> car;
    Ref<DriftScoreSystem> score;
};

TEST_F(DriftCity, AFreeRideBanksEachDriftIntoTheSaveAndAFullBarWinsTheCar) {
    Enter(0, 250, 300);
    EXPECT_TRUE(FindObject("Traffic", Inactive::Include)->ActiveSelf());
    EXPECT_EQ(Shown("NeedPoints"), "/300");
    EXPECT_EQ(Shown("Total"), "Drift: 250") << "the points already saved";
    EXPECT_NEAR(car->transform().Position().z, -20, 0.5f) << "at the free ride's spawn point";

    const int first = BankADrift(1);
    EXPECT_GT(first, 10);
    EXPECT_EQ(Progress().NewEarnedPoints, first);
    EXPECT_EQ(Progress().TotalDriftPoints, first);
    EXPECT_FALSE(PanelShown("FreeRideWin"));

    // The bar needs 50 more points, from 250 to 300. By now about 1 + 2.3 + 3.8 + 0.6 = 7.7 s of
    // the 20 s are used, so the win cannot be mistaken for the end of the clock.
    BankADrift(2.5f);
    engine.Run(0.6f);
    EXPECT_TRUE(PanelShown("FreeRideWin"));
    EXPECT_FALSE(TestEngine::Find<Selectable>("Pause")->IsInteractable());

    // A wreck after the win opens nothing more.
    car->CarHealth()->OnDie.Raise();
    engine.Run(1);
    EXPECT_FALSE(PanelShown("FreeRideLose"));
}

TEST_F(DriftCity, AFreeRideTimeOutOffersToDoubleTheRunsPoints) {
    Enter(0, 0, 5000);
    const int run = BankADrift(1.5f);
    // As long as the whole clock, part of which is already spent, so it surely runs out here.
    engine.Run(20);
    ASSERT_TRUE(PanelShown("FreeRideLose"));
    EXPECT_EQ(OnPanel("FreeRideLose", "Card/Title"), "Time is up");
    EXPECT_EQ(OnPanel("FreeRideLose", "Card/Run/Value"), fmt::format("{}", run));
    EXPECT_EQ(OnPanel("FreeRideLose", "Card/Need/Value"), "5000");

    Tap(engine, "Double");
    engine.Run(1);
    // The doubling adds the run once more and does not double the total twice: a run of 40 leaves
    // 80 in both counts.
    EXPECT_EQ(Progress().NewEarnedPoints, 2 * run);
    EXPECT_EQ(Progress().TotalDriftPoints, 2 * run);
    EXPECT_FALSE(FindObject("Double", Inactive::Include)->ActiveSelf());
    EXPECT_TRUE(FindObject("FreeRideLose")->transform().Find("Card/Buttons/Restart")->gameObject().ActiveSelf())
        << "the bar is not full";
}

TEST_F(DriftCity, WithNoDriftCarLeftADoublingKeepsRestart) {
    // A price of 0 means there is no car to work for. Any number of points would reach it, so the
    // panel must not treat the bar as full and offer a car to collect.
    Enter(0, 0, 0);
    EXPECT_FALSE(FindObject("CarProgress", Inactive::Include)->ActiveSelf());
    BankADrift(1);
    car->CarHealth()->OnDie.Raise();
    engine.Run(1);
    ASSERT_TRUE(PanelShown("FreeRideLose"));
    EXPECT_EQ(OnPanel("FreeRideLose", "Card/Title"), "Car destroyed");
    Tap(engine, "Double");
    engine.Run(1);
    EXPECT_TRUE(FindObject("FreeRideLose")->transform().Find("Card/Buttons/Restart")->gameObject().ActiveSelf());
    EXPECT_FALSE(FindObject("FreeRideLose")->transform().Find("Card/Buttons/CollectCar")->gameObject().ActiveSelf());
}

TEST_F(DriftCity, AFirstFinishUnlocksTheNextMissionAndPaysDouble) {
    Enter(1);
    EXPECT_FALSE(FindObject("Traffic", Inactive::Include)->ActiveSelf());
    // Read before the drift, so a payment made too early would show up in the difference.
    const int money = Save().money;
    BankADrift(1);
    for (const int gate : {1, 2, 3}) Pass(gate);
    engine.Run(0.5f);
    ASSERT_TRUE(PanelShown("ResultPanel"));
    const int total = score->TotalDriftScore();
    // Without this check a score of 0 would satisfy the payment checks below, since twice 0 is
    // still 0.
    EXPECT_GT(total, 0);
    EXPECT_EQ(OnPanel("ResultPanel", "Card/Title"), "Mission complete!");
    EXPECT_EQ(OnPanel("ResultPanel", "Card/MoneyRow/Value"), fmt::format("{}", 2 * total));
    // The first finish pays the score twice over: 120 points would add 240 to the money.
    EXPECT_EQ(Save().money, money + 2 * total);
    EXPECT_EQ(Preferences::GetInt("DriftLevels"), 2);
    EXPECT_EQ(Save().DriftProgress.UnlockedLevelIndex, 2);
    EXPECT_TRUE(Save().DriftProgress.NewLevelUnlocked);
    EXPECT_EQ(Progress().TotalDriftPoints, 0) << "a mission's points are paid, not saved";

    // A wreck after the finish changes nothing.
    car->CarHealth()->OnDie.Raise();
    engine.Run(3);
    EXPECT_FALSE(FindObject("Shade", Inactive::Include)->ActiveInHierarchy());
}

TEST_F(DriftCity, AMissionOutOfTimePaysOnceAndUnlocksNothing) {
    Enter(1);
    const int money = Save().money;
    BankADrift(1);
    // With the second in Enter and the 2.3 s of the drift, 13.3 s have gone by on a clock of 10 s.
    engine.Run(10);
    ASSERT_TRUE(PanelShown("ResultPanel"));
    EXPECT_EQ(OnPanel("ResultPanel", "Card/Title"), "Out of time");
    const int total = score->TotalDriftScore();
    EXPECT_EQ(Save().money, money + total);
    // Gates passed after the end must neither pay again nor count as a finish.
    for (const int gate : {1, 2, 3}) Pass(gate);
    engine.Run(1);
    EXPECT_EQ(Save().money, money + total);
    // The fallback of 1 covers a key that was never written, so both a missing entry and a stored
    // 1 mean that nothing was unlocked.
    EXPECT_EQ(Preferences::GetInt("DriftLevels", 1), 1);
}

TEST_F(DriftCity, AWreckInAMissionStopsItsClockAndShowsWasted) {
    Enter(1);
    car->CarHealth()->OnDie.Raise();
    engine.Run(3);
    EXPECT_TRUE(FindObject("Shade", Inactive::Include)->ActiveInHierarchy());
    EXPECT_FALSE(TestEngine::Find<CountDownTimer>("CountDown")->IsRunning());
    EXPECT_FALSE(PanelShown("ResultPanel"));
    // Longer than the whole 10 s of the mission, so a clock that was still running would have
    // opened the panel.
    engine.Run(10);
    EXPECT_FALSE(PanelShown("ResultPanel")) << "the stopped clock never runs out";
}

TEST_F(DriftCity, WaterPutsTheCarBackAtItsSpawnPointAtRest) {
    Enter(1);
    // The centre of the pool, 120 m from the spawn point; a car that was not put back would miss
    // the distance check by far.
    car->RB()->SetPosition({120, 0.6f, 0});
    engine.Run(0.1f);
    engine.Run(0.5f);
    EXPECT_LT(Distance(car->transform().Position(), {0, 0.05f, 0}), 1.5f);
    EXPECT_LT(Length(car->RB()->Velocity()), 1);
}

TEST_F(DriftCity, AnUnknownStoredMissionStartsNothing) {
    // Has to come before Enter, because the error is logged while the city starts.
    engine.AllowErrors("Drift mission not found for index: 9");
    Enter(9);
    EXPECT_TRUE(engine.Logged("Drift mission not found for index: 9"));
    EXPECT_FALSE(PanelShown("Fade"));
    EXPECT_FALSE(TestEngine::Find<CountDownTimer>("CountDown")->IsRunning());
    EXPECT_FALSE(FindObject("Traffic", Inactive::Include)->ActiveSelf());
}

TEST_F(DriftCity, ItRainsOnlyFromMediumQualityAndNeverUnderCover) {
    // Stores the level first and applies it afterwards, as ApplyQualityLevel is given no level of
    // its own.
    const auto setQuality = [](int level) {
        QualityLevelManager::SaveIndex(level);
        FindObjectOfType<QualityLevelManager>()->ApplyQualityLevel();
    };
    setQuality(1);
    Enter(1);
    const auto weather = FindObjectOfType<WeatherController>();
    EXPECT_FALSE(weather->IsRainActive());
    setQuality(2);
    EXPECT_TRUE(weather->IsRainActive()) << "at once";
    int toggles = 0;
    // `was` holds the last state seen, and each pass waits for the opposite one: rain, dry, rain,
    // dry gives three toggles. The limit of 10.5 s is just over the longest interval. The wait
    // stands before the count in the condition, so a fourth change is waited for as well.
    for (bool was = true; engine.RunUntil([&] { return weather->IsRainActive() != was; }, 10.5f) && toggles < 3;
         was = !was) {
        ++toggles;
    }
    EXPECT_EQ(toggles, 3) << "every 5 to 10 s";

    // Under the arcade it stops, and it comes back on the way out only if it rained on the way in.
    if (!weather->IsRainActive()) weather->StartRain();
    car->RB()->SetPosition({-60, 0.6f, 0});
    engine.Frames(3);
    EXPECT_FALSE(weather->IsRainActive());
    car->RB()->SetPosition({-60, 0.6f, 60});
    engine.Frames(3);
    EXPECT_TRUE(weather->IsRainActive());

    setQuality(1);
    EXPECT_FALSE(weather->IsRainActive());
    // Longer than the longest interval of 10 s, so a cycle that still ran would have changed the
    // weather by now.
    engine.Run(11);
    EXPECT_FALSE(weather->IsRainActive()) << "the cycle has stopped";
}

TEST(DriftAnalytics, TheTotalIsReportedInWideningSteps) {
    DriftPointProgressData data;
    std::vector<int> reported;
    // 950 and 1049 both round to 1000, so the second adds no entry. 1500 is 500 further on and is
    // sent, while 1600 is just 100 past it and is held back.
    for (const int total : {950, 1049, 1500, 1600}) {
        data.TotalDriftPoints = total;
        const int before = data.LastAnalyticsSendDriftPoints;
        DriftLevelController::SendDriftPointsAnalytics(data);
        if (data.LastAnalyticsSendDriftPoints != before) reported.push_back(data.LastAnalyticsSendDriftPoints);
    }
    EXPECT_EQ(reported, (std::vector{1000, 1500}));
    data.LastAnalyticsSendDriftPoints = 900;
    data.TotalDriftPoints = 1000;
    DriftLevelController::SendDriftPointsAnalytics(data);
    EXPECT_EQ(data.LastAnalyticsSendDriftPoints, 900) << "from 1000 on the step is 200";
    // 1100 - 900 = 200, which meets the step exactly, so the limit itself is enough to send.
    data.TotalDriftPoints = 1100;
    DriftLevelController::SendDriftPointsAnalytics(data);
    EXPECT_EQ(data.LastAnalyticsSendDriftPoints, 1100);
    // 10.5 hundreds go down to 10 and 11.5 go up to 12, as both of those are even.
    EXPECT_EQ(DriftLevelController::AnalyticsRound(1050), 1000) << "halves go to the even hundred";
    EXPECT_EQ(DriftLevelController::AnalyticsRound(1150), 1200);
}

}  // namespace
}  // namespace dentwell
