/*
 * Plays the dead end run from the countdown to its end, by win, second place, fall, wreck or lost
 * time. The DeadEndRun fixture starts a level and puts a car just short of a named zone with a set
 * speed, so that no test has to drive the whole track. Results are then read from the panels, the
 * stored unlocks and the end events. Several tests play more than one round in the same engine, so
 * they note the number of events first and look only at what was added.
 */
#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/level/timer.h"
#include "modes/race/dead_end_run/crash_test_level_controller.h"
#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/racer.h"
#include "modes/race/skill_test/win_panel.h"
#include "platform/core/text.h"
#include "platform/input/input_feed.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "player/car/car_model.h"
#include "save/save_manager.h"
#include "support/game_in_menu.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/drivers/race_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

// A rival for certain, and an open edge over the ravine.
constexpr const char* kLevel = "DeadEndRun_LVL4";

class DeadEndRun : public GameInMenu {
protected:
    /// Until "GO!".
    void Begin() {
        Loader::SwitchToScene(kLevel);
        Arrive(kLevel);
        // If this fails, only the helper is left, and the test goes on with a clock that has not
        // started.
        ASSERT_TRUE(engine.RunUntil([] { return Clock().IsCounting(); }, 5));
    }
    static Timer& Clock() { return *FindObjectOfType<Timer>(); }
    // Includes inactive objects, because a rival that was not drawn or has fallen out is switched
    // off.
    static Ref<GameObject> Rival(std::string_view name) { return FindObject(name, Inactive::Include); }

    /// Just short of a zone, heading into it.
    static void Send(GameObject& car, std::string_view zone, float speed) {
        const Transform& at = FindObject(zone)->transform();
        const Ref<Rigidbody> body = car.GetComponent<Rigidbody>();
        // The point is 1.5 behind the zone in the zone's own axes, so it works whichever way the
        // zone faces. The rotation and the speed follow the same forward direction, which sends
        // the car through it.
        body->SetPosition(at.TransformPoint({0, 0.3f, -1.5f}));
        body->SetRotation(at.Rotation());
        body->SetVelocity(at.Forward() * speed);
    }
    void SendPlayer(std::string_view zone, float speed = 20) {
        Send(Car().gameObject(), zone, speed);
        engine.Frames(6);
    }
    // Returns the events of the whole test so far, earlier rounds included.
    std::vector<Node> Events() const { return engine.Events(CrashTestLevelController::EndLevelEventName); }
    static std::string Describe(const Node& event) {
        // The level, whether it was completed, whether the car was destroyed, and the place:
        // "level_4 True False 1" is a win in first place.
        return fmt::format("{} {} {} {}", event["lvl_id"].AsString(), event["completed"].AsString(),
                           event["destroyed"].AsString(), event["finish_position"].AsString());
    }
    static void Wreck() { Car().EngineDamageableObject->Kill(); }
};

TEST_F(DeadEndRun, NothingMovesAndNoKeyWorksBeforeGo) {
    Loader::SwitchToScene(kLevel);
    Arrive(kLevel);
    // Held down from here to the end of the test, so the same input must do nothing before "GO!"
    // and move the car after it.
    InputFeed::Axis("Vertical", 1);
    engine.Run(2.8f);
    // The square drops the sign: the speed along z must be below 0.1 in either direction.
    EXPECT_LT(Car().RB()->Velocity().z * Car().RB()->Velocity().z, 0.01f);
    EXPECT_LT(Length(Rival("Stuntman")->GetComponent<Rigidbody>()->Velocity()), 0.1f);
    EXPECT_FALSE(Clock().IsCounting());
    EXPECT_TRUE(ShowsText("1"));
    // With the 2.8 s above, the start has to fall no later than about 3.3 s after arrival.
    EXPECT_TRUE(engine.RunUntil([] { return Clock().IsCounting(); }, 0.5f));
    EXPECT_TRUE(ShowsText("GO!"));
    engine.Run(1.5f);
    EXPECT_GT(Car().CurrentSpeed(), 3);
    EXPECT_GT(Rival("Stuntman")->GetComponent<Vorn::RaceAIControl>()->Acceleration(), 0);
}

TEST_F(DeadEndRun, OneRivalOfTheQuarrysThreeIsDrawnToRace) {
    Loader::SwitchToScene("DeadEndRun_LVL1");
    Arrive("DeadEndRun_LVL1");
    engine.Frames(2);
    int active = 0;
    for (const char* name : {"Foreman", "Surveyor", "Blaster"}) active += Rival(name)->ActiveSelf() ? 1 : 0;
    // One of the three remains active, whichever the draw has picked.
    EXPECT_EQ(active, 1);
    const auto racers = FindObjectOfType<RacePlaceController>()->Racers();
    // The player and the drawn rival; the two left out must not be listed, or the places would be
    // counted wrongly.
    ASSERT_EQ(racers.size(), 2U);
    EXPECT_TRUE(racers[0]->gameObject().ActiveSelf() && racers[1]->gameObject().ActiveSelf());
}

TEST_F(DeadEndRun, AFirstWinUnlocksTheNextLevelAndAReplayOnlyRecordsAndPays) {
    struct Case {
        int unlockedBefore;
        int unlockedAfter;
        bool announced;
    };
    // With 4 levels open, winning the fourth opens the fifth and announces it. With 7 open the
    // count stays at 7 and nothing is announced.
    for (const Case given : {Case{4, 5, true}, Case{7, 7, false}}) {
        SCOPED_TRACE(given.unlockedBefore);
        Preferences::SetInt("DeadEndRunLevels", given.unlockedBefore);
        // The save carries over from the previous round, so the flag is cleared before the win
        // that may set it.
        Save().DeadEndRunProgress.NewLevelUnlocked = false;
        const int money = Save().money;
        const std::size_t sent = Events().size();
        Begin();

        float entered = 0;
        // Notes the speed at the moment of detection, as it may change during the frames that
        // follow.
        FindObject("SlowMo")->GetComponent<PlayerDetectTrigger>()->OnPlayerDetected.Add(
            [&](Collider&) { entered = Car().SpeedInHour(); });
        // At 24.35 units per second the speed is about 87.66 km/h. The label must then read 87,
        // cut off and not rounded to 88; the check below makes sure that the two differ.
        SendPlayer("SlowMo", 24.35f);
        ASSERT_GT(entered - std::floor(entered), 0.5f) << "a speed that rounding would carry up";
        EXPECT_EQ(FindObjectOfType<CrashTestLevelController>()->SpeedText(),
                  fmt::format("SPEED: {} km/h", static_cast<int>(entered)));
        EXPECT_NEAR(Time::Scale(), 0.2f, 1e-6f);
        EXPECT_FALSE(Shows("Clock"));
        EXPECT_TRUE(Shows("Controls")) << "the slow last stretch is still steered";

        SendPlayer("WinZone");
        EXPECT_FALSE(Shows("Controls"));
        // The slow motion of 0.2 must end with the level, or the waits that follow would run at a
        // fifth of the speed.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Clock().IsCounting());
        EXPECT_EQ(Preferences::GetInt("DeadEndRunLevels"), given.unlockedAfter);
        EXPECT_EQ(Save().DeadEndRunProgress.NewLevelUnlocked, given.announced);
        engine.Run(1.8f);
        // The win panel comes late: it is not there after 1.8 s, and the pay of 100 follows within
        // the next wait.
        EXPECT_FALSE(Shows("WinPanel"));
        ASSERT_TRUE(engine.RunUntil([&] { return Save().money == money + 100; }, 5));
        EXPECT_TRUE(ShowsText(fmt::format("SPEED: {} km/h", static_cast<int>(entered))));
        // The car is dead after the win too, yet the 3 s that follow must bring neither the
        // "WASTED" title nor a second event.
        EXPECT_FALSE(Car().CarHealth()->IsAlive());
        engine.Run(3);
        EXPECT_FALSE(ShowsText("WASTED"));
        ASSERT_EQ(Events().size(), sent + 1);
        // The destroyed field says False although the car is dead by now: the event tells of the
        // win.
        EXPECT_EQ(Describe(Events().back()), "level_4 True False 1");
        EXPECT_FALSE(SkillLevelWinPanel::LoadRecords(Zelq::Scenes::DeadEndRun_LVL4).TimeList.empty());
    }
}

TEST_F(DeadEndRun, ACarWithoutARacerCountsAsFirstAndAWreckThatRollsInStillWins) {
    struct Case {
        bool racer;
        bool wrecked;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, true, {"level_4 False True 0", "level_4 True False 1"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.racer);
        // Removes what the round before has stored, so the 5 checked below must come from this
        // round's win.
        Preferences::DeleteKey("DeadEndRunLevels");
        const std::size_t sent = Events().size();
        Begin();
        // Without a Racer the win still unlocks and shows its panel, but no end event is sent.
        if (!given.racer) Destroy(*Car().GetComponent<Racer>());
        if (given.wrecked) Wreck();
        // Gives the removal or the wreck time to take effect before the car reaches the finish.
        engine.Frames(3);
        SendPlayer("WinZone");
        EXPECT_EQ(Preferences::GetInt("DeadEndRunLevels"), 5);
        std::vector<std::string> now;
        for (std::size_t i = sent; i < Events().size(); ++i) now.push_back(Describe(Events()[i]));
        // The wrecked car sends two events, in this order: the loss when it is destroyed, then the
        // win when it rolls in.
        EXPECT_EQ(now, given.events);
        EXPECT_TRUE(engine.RunUntil([] { return Shows("WinPanel"); }, 3));
    }
}

TEST_F(DeadEndRun, ARivalThatGetsThereFirstStopsAndTheSecondPlaceIsALoss) {
    struct Case {
        bool wrecked;
        const char* title;
        const char* not_title;
    };
    // A whole car is told its place; one wrecked on the way stays a wreck.
    for (const Case given : {Case{false, "PLACE 2", "WASTED"}, Case{true, "WASTED", "PLACE 2"}}) {
        SCOPED_TRACE(given.title);
        const std::size_t sent = Events().size();
        Begin();
        const Ref<GameObject> rival = Rival("Stuntman");
        // The rival goes through the finish first, which leaves the player second place at best.
        Send(*rival, "WinZone", 15);
        engine.Run(0.5f);
        const auto driver = rival->GetComponent<Vorn::RaceAIControl>();
        // The driver is switched off with no throttle and the handbrake on, so the rival comes to
        // rest and does not race on.
        EXPECT_FALSE(driver->IsEnabled());
        EXPECT_EQ(driver->Acceleration(), 0);
        EXPECT_TRUE(driver->HandBrake());
        engine.Run(4);
        EXPECT_LT(Length(rival->GetComponent<Rigidbody>()->Velocity()), 1);

        if (given.wrecked) Wreck();
        SendPlayer("WinZone");
        EXPECT_EQ(Car().GetComponent<Racer>()->PlaceInRace(), 2);
        ASSERT_GT(Events().size(), sent);
        // Looks at the last event alone, because a wreck sends one of its own before the finish.
        EXPECT_EQ(Describe(Events().back()), "level_4 True False 2");
        EXPECT_TRUE(engine.RunUntil([&] { return ShowsText(given.title); }, 3.5f));
        EXPECT_FALSE(ShowsText(given.not_title));
        EXPECT_FALSE(Shows("Controls"));
        // Nor does a number over either car say otherwise, however far the player rolls on past the rival.
        for (const Ref<RacePositionBillboard>& number : FindObjectsOfType<RacePositionBillboard>(Inactive::Include)) {
            EXPECT_FALSE(number->gameObject().ActiveInHierarchy()) << number->Path();
        }
        // Second place stores no unlock, even though the event calls the level completed.
        EXPECT_FALSE(Preferences::HasKey("DeadEndRunLevels"));
        EXPECT_FALSE(Shows("WinPanel"));
    }
}

TEST_F(DeadEndRun, AFallSendsOneEventAndEndsOnTheWastedPanel) {
    Begin();
    const Ref<GameObject> rival = Rival("Gunner");
    Send(*rival, "Chasm", 5);
    engine.Frames(6);
    // The reference is still held, so the rival can be asked about its state after it has been
    // switched off.
    EXPECT_FALSE(rival->ActiveSelf()) << "a rival that falls is taken out";

    SendPlayer("Chasm", 5);
    EXPECT_FALSE(Clock().IsCounting());
    EXPECT_FALSE(Shows("Clock"));
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_TRUE(engine.RunUntil([] { return ShowsText("WASTED"); }, 3.5f));
    EXPECT_FALSE(Car().CarHealth()->IsAlive());
    // Time for a late second event: the fall also kills the car, and together they must send just
    // one.
    engine.Run(3);
    ASSERT_EQ(Events().size(), 1U);
    EXPECT_EQ(Describe(Events().back()), "level_4 False True 0");
}

TEST_F(DeadEndRun, TheClockRunningOutSendsOneEventAndTheWastedPanel) {
    struct Case {
        bool wrecked;
        const char* title;
        const char* not_title;
        std::vector<std::string> events;
    };
    // A wreck that the clock then runs out on stays a wreck.
    const Case cases[] = {
        {false, "TIME IS UP", "WASTED", {"level_4 False False 0"}},
        {true, "WASTED", "TIME IS UP", {"level_4 False True 0", "level_4 False False 0"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.title);
        const std::size_t sent = Events().size();
        Begin();
        if (given.wrecked) Wreck();
        // Leaves 0.1 s whatever the clock shows: with 60 s left it adds -59.9. The clock then runs
        // out by itself during the half second below.
        Clock().AddTime(-Clock().TimeLeft() + 0.1f);
        engine.Run(0.5f);
        EXPECT_FALSE(Clock().IsCounting());
        EXPECT_FALSE(Shows("Clock"));
        EXPECT_FALSE(Shows("Controls"));
        EXPECT_TRUE(engine.RunUntil([&] { return ShowsText(given.title); }, 3));
        EXPECT_FALSE(ShowsText(given.not_title));
        // Waits on after the title, so that an event sent late would show up in the comparison.
        engine.Run(2);
        std::vector<std::string> now;
        for (std::size_t i = sent; i < Events().size(); ++i) now.push_back(Describe(Events()[i]));
        EXPECT_EQ(now, given.events);
    }
}

}  // namespace
}  // namespace dentwell
