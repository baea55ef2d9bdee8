/*
 * Plays whole levels of the skill test, from the opening through a win, a loss or a fall to the
 * panel that follows. The fixture opens a scene, waits until the controls appear, and then moves
 * or wrecks the car directly instead of driving it. Outcomes are read from what the screen shows,
 * the saved progress and the time scale. Saved data outlives a scene, so tests that open several
 * levels set what they depend on before each one. One test leaves the levels aside and looks at
 * the splash effects on their own.
 */
#include <gtest/gtest.h>

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "framework/localization/languages.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/level/finish_trigger.h"
#include "gameplay/level/load_level.h"
#include "gameplay/level/timer.h"
#include "modes/race/skill_test/lose_panel.h"
#include "modes/race/skill_test/slow_motion_trigger.h"
#include "modes/race/skill_test/win_panel.h"
#include "platform/input/input_feed.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/storage/preferences.h"
#include "platform/ui/planar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "player/car/car_model.h"
#include "save/save_manager.h"
#include "support/game_in_menu.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

// The opening of this level shows no cut scene camera, while that of the filmed level below does,
// and so takes longer.
constexpr const char* kPlain = "Level_4";
constexpr const char* kFilmed = "Level_1";

class SkillTest : public GameInMenu {
protected:
    // Returns once the controls are on, which is when the car and the clock start. Anything a test
    // does to either should come after this.
    void Begin(const char* scene = kPlain) {
        Open(scene);
        SecondsUntil("Controls");
    }
    /// Real seconds until that object is switched on.
    float SecondsUntil(std::string_view object) {
        // Unscaled time keeps the measure in real seconds even while a fall has halved the time
        // scale.
        const float start = Time::UnscaledNow();
        // The object is usually still off here, so inactive ones are searched too. It is looked up
        // once, so it has to be in the scene already.
        const auto wanted = FindObject(object, Inactive::Include);
        EXPECT_TRUE(engine.RunUntil([&] { return wanted->ActiveInHierarchy(); })) << object;
        return Time::UnscaledNow() - start;
    }
    static Timer& Clock() { return *FindObjectOfType<Timer>(); }

    // Sets the body's position directly and runs a few frames, so that the triggers at the new
    // place have taken effect when this returns.
    void MoveCar(Vec3 position) {
        Car().RB()->SetPosition(position);
        engine.Frames(3);
    }
    // The point is in the trigger's own space, so the car lands at the same place relative to the
    // finish however the level turns it.
    void Cross() { MoveCar(FindObjectOfType<FinishTrigger>()->transform().TransformPoint({0, 0.1f, -15})); }
    // Puts the car 40 to the side of where it is and 15 lower, into its fall. The panel must not
    // be up yet, since the tests measure how long it takes to come.
    void Fall() {
        MoveCar(FindObject("CarModel")->transform().Position() + Vec3(40, -15, 0));
        ASSERT_FALSE(Shows("LosePanel"));
    }
    // Destroys only the engine part, which is enough to count as a wreck.
    static void Wreck() { Car().EngineDamageableObject->Kill(); }
};

TEST_F(SkillTest, TheCarAndTheClockWaitForTheOpening) {
    for (const auto& [scene, longest] : {std::pair(kPlain, 4.1f), std::pair(kFilmed, 8.0f)}) {
        SCOPED_TRACE(scene);
        Open(scene);
        InputFeed::Axis("Vertical", 1);
        // Index 6 is the character right after "Level_", so "Level_4" gives '4'. This works only
        // for levels of one digit.
        EXPECT_TRUE(ShowsText(fmt::format("Level - {}", scene[6])));
        EXPECT_TRUE(ShowsText(fmt::format("LVL {}", scene[6])));
        engine.Run(3);
        EXPECT_TRUE(ShowsText("Good luck"));
        EXPECT_EQ(Shows("CutSceneCamera"), scene == kFilmed);
        SecondsUntil("Controls");
        EXPECT_GT(Time::SinceSceneLoad(), 3.9f);
        EXPECT_LT(Time::SinceSceneLoad(), longest);
        // Full throttle has been held since the scene opened, so a car that is still at rest shows
        // that the input was ignored until now.
        EXPECT_LT(Car().CurrentSpeed(), 0.2f);
        EXPECT_LT(Clock().TimeSpent(), 0.05f);
        EXPECT_FALSE(Shows("StartScreen") || Shows("CutSceneCamera"));
        engine.Run(1);
        EXPECT_GT(Car().CurrentSpeed(), 2);
    }
}

TEST_F(SkillTest, AWinPaysAndUnlocksByWhatIsSavedAlready) {
    struct Case {
        std::vector<float> before;
        int unlockedBefore;
        int pay;
        float slowestAfter;
        bool unlocks;
    };
    // Each run takes 20 seconds. With no records it pays 100 and becomes the only time. Against 1
    // to 5 it is slower than all, pays 50 and is not kept. Against 21 to 25 it goes in front and
    // 25 drops out, leaving 24 the slowest. Only the first case unlocks a level, as the others
    // already have more than four.
    const Case cases[] = {
        {{}, 4, 100, 20, true},
        {{1, 2, 3, 4, 5}, 5, 50, 5, false},
        {{21, 22, 23, 24, 25}, 9, 100, 24, false},
    };
    for (const Case& given : cases) {
        SkillLevelWinPanel::LoadRecords(Zelq::Scenes::Level_4).TimeList = given.before;
        Preferences::SetInt("levels", given.unlockedBefore);
        // The cases share one save, so a flag left by the first win would otherwise show up in the
        // next case.
        Save().SkillTestProgress.NewLevelUnlocked = false;
        const int money = Save().money;
        Begin();
        Clock().SetTimeSpent(20);
        const auto finish = FindObjectOfType<FinishTrigger>();
        Cross();
        // The pay and the number of times checked below would both be off if this second finish
        // counted.
        finish->OnFinish.Raise();  // as a second collider would
        EXPECT_FALSE(Shows("Controls"));
        engine.Run(0.6f);
        // Shortly after the finish only the way out can be tapped; the other two buttons follow
        // later.
        EXPECT_FALSE(CanTap("Next") || CanTap("Restart"));
        EXPECT_TRUE(CanTap("Exit"));
        engine.Run(3);
        EXPECT_TRUE(CanTap("Next") && CanTap("Restart"));
        EXPECT_TRUE(ShowsText("Time - 00 : 20"));
        // One time fills the first row only, so the second row is blank just when there were no
        // records before.
        EXPECT_EQ(ShowsText("2. --:--"), given.before.empty());

        EXPECT_EQ(Save().money - money, given.pay);
        const auto& times = SkillLevelWinPanel::LoadRecords(Zelq::Scenes::Level_4).TimeList;
        // An empty list grows to one, while a list of five stays at five whether or not the new
        // time gets in.
        EXPECT_EQ(times.size(), std::max<std::size_t>(given.before.size(), 1));
        EXPECT_NEAR(times.back(), given.slowestAfter, 0.1f);
        EXPECT_EQ(Preferences::GetInt("levels"), given.unlocks ? 5 : given.unlockedBefore);
        EXPECT_EQ(Save().SkillTestProgress.NewLevelUnlocked, given.unlocks);
    }
}

TEST_F(SkillTest, WhatAWinPaysRisesToTheMoneyClearOfTheLevelsNumber) {
    Begin();
    const Ref<Transform> number = FindObject("LevelNumber")->transform().Find("Plate");
    ASSERT_TRUE(number);
    // Measured before the finish, while the level's number is on the screen.
    const Rect plate = RectTransform::Of(number->gameObject()).ScreenRect();
    Cross();
    ASSERT_TRUE(engine.RunUntil([] { return Shows("Purse"); }, 10));
    const Ref<Transform> gain = FindObject("Purse")->transform().Find("Gain/Label");
    ASSERT_TRUE(gain);
    int shown = 0;
    // The condition holds when the rising label overlaps the plate, so the expected result is that
    // the wait runs out.
    const bool over = engine.RunUntil(
        [&] {
            // A label still below half its size is left out of both the overlap check and the
            // count.
            if (gain->LocalScale().x < 0.5f) return false;
            ++shown;
            return HasArea(Intersection(RectTransform::Of(gain->gameObject()).ScreenRect(), plate));
        },
        8);
    EXPECT_FALSE(over);
    // Without this count the test would also pass if the label never appeared.
    EXPECT_GT(shown, 20);
}

TEST_F(SkillTest, TheFirstOfWinAndLossStands) {
    Begin();
    Wreck();
    // The lose panel comes two seconds after a wreck, as timed at the end of this test, so at 1.5
    // seconds the finish is still open.
    engine.Run(1.5f);
    Cross();
    engine.Run(3);
    EXPECT_TRUE(Shows("WinPanel"));
    EXPECT_FALSE(Shows("LosePanel")) << "wrecked just before the line";

    Begin();
    // Takes away far more time than the clock holds. Unlike a wreck, this brings the panel up
    // within a frame.
    Clock().AddTime(-1000);
    engine.Frames(1);
    EXPECT_TRUE(Shows("LosePanel"));
    EXPECT_FALSE(Shows("Controls"));
    Cross();
    EXPECT_FALSE(Shows("WinPanel"));

    Begin();
    Wreck();
    EXPECT_NEAR(SecondsUntil("LosePanel"), 2, 0.1f);
}

TEST_F(SkillTest, AFallIsSlowThroughAPauseAndLosesThreeSecondsAfterTheGround) {
    Begin();
    Fall();
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Ending a pause has to bring back the half speed that was in force before it, not the normal
    // speed.
    Zelq::PauseManager::SetPause(true);
    engine.Frames(5);
    Zelq::PauseManager::SetPause(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 1; }));
    EXPECT_LT(Car().transform().Position().y, 1.5f);
    EXPECT_FALSE(Car().CarHealth()->IsAlive());
    // The wait starts here, as the time scale returns to 1, so the three seconds do not include
    // the slow part of the fall.
    EXPECT_NEAR(SecondsUntil("LosePanel"), 3, 0.1f);

    Begin();
    Fall();
    // Leaves the level in the middle of the slow motion, which must not follow the player into the
    // menu.
    Open("MainMenu");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillTest, AFallEndsInASplashAtTheFloorOrInDustOnTheGround) {
    for (const auto& [scene, mark] : {std::pair("Level_4", "Splash"), std::pair("Level_3", "Impact")}) {
        SCOPED_TRACE(scene);
        Begin(scene);
        const Transform& zone = FindObjectOfType<SlowMotionTrigger>()->transform();
        const auto plays = [&](std::string_view effect) {
            return zone.Find(effect)->GetComponent<ParticleSystem>()->IsPlaying();
        };
        Fall();
        // Neither effect may start with the fall itself; both wait for its end.
        EXPECT_FALSE(plays("Splash") || plays("Impact"));
        ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 0.5f; }));
        ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 1; }, 30));
        engine.Frames(1);
        EXPECT_TRUE(plays(mark));
        // When dust is expected the splash must stay off. Comparing with a string_view compares
        // the text and not the pointers.
        EXPECT_EQ(plays("Splash"), mark == std::string_view("Splash"));
        EXPECT_LT(Distance(zone.Find(mark)->Position(), Car().transform().Position()), 4);
    }
}

TEST(FallEffects, ASplashIsFineStreakedSprayAndFoamThatIsGoneInTwoSeconds) {
    TestEngine engine;
    for (const char* effect : {"effects/splash", "effects/lava_splash"}) {
        SCOPED_TRACE(effect);
        const auto splash = TestEngine::Spawn(fmt::format("{{template: {}}}", effect))->GetComponent<ParticleSystem>();
        const ParticleSettings& spray = splash->Settings();
        EXPECT_LE(spray.startSize.max, 0.2f);
        // Even the slowest drop is drawn longer by its speed than the widest drop is wide, which
        // makes it a streak.
        EXPECT_GT(spray.stretch * spray.startSpeed.min, spray.startSize.max);
        const auto systems = splash->GetComponentsInChildren<ParticleSystem>();
        splash->Play();
        engine.Run(0.5f);
        for (const auto& system : systems) EXPECT_GT(system->ParticleCount(), 0) << system->Name();
        // Adds up to 2.1 seconds since the start, just past the two in which everything must be
        // over.
        engine.Run(1.6f);
        for (const auto& system : systems) EXPECT_FALSE(system->IsPlaying()) << system->Name();
    }
}

TEST_F(SkillTest, ACarThatComesToRestOnALedgeHasFallenAndOnlyOnce) {
    for (const char* scene : {"Level_1", "Level_2", "Level_3", "Level_5"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const auto ledges = FindObjectsOfType<FallLedge>();
        ASSERT_GE(ledges.size(), 3u);
        for (const auto& ledge : ledges) {
            // The ray starts one above the ledge and reaches one below it, so rock must lie within
            // that distance of the marked point.
            const auto top = Physics::Raycast(ledge->transform().Position() + Vec3(0, 1, 0), -kUp, 2);
            const Vec3 at = ledge->transform().Position();
            EXPECT_TRUE(top) << at.x << " " << at.y << " " << at.z << " lies on no rock";
        }
    }

    Begin("Level_1");
    const auto ledges = FindObjectsOfType<FallLedge>();
    // Drops the car from just above the ledge, so that it comes to rest there instead of falling
    // on.
    MoveCar(ledges[0]->transform().Position() + Vec3(0, 1.5f, 0));
    ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 0.5f; }, 1));
    ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 1; }, 1));
    EXPECT_FALSE(Car().CarHealth()->IsAlive());
    EXPECT_NEAR(SecondsUntil("LosePanel"), 3, 0.1f);
    // The second ledge would start the slow motion again if the zone could fire twice. The
    // condition waits for any change of scale, and none may come.
    MoveCar(ledges[1]->transform().Position() + Vec3(0, 1.5f, 0));
    EXPECT_FALSE(engine.RunUntil([] { return Time::Scale() != 1; }, 1)) << "the zone fires once a level";
}

TEST_F(SkillTest, AFallAfterTheFinishNeitherSlowsNorLoses) {
    Begin();
    Cross();
    Fall();
    // A pause that ends puts back the scale in force, so this would bring out a slow motion that
    // the fall had set unseen.
    Zelq::PauseManager::SetPause(true);
    Zelq::PauseManager::SetPause(false);
    EXPECT_EQ(Time::Scale(), 1);
    // Well beyond the three seconds after which a fall would bring the lose panel. The car is
    // destroyed all the same, but the result stands.
    engine.Run(8);
    EXPECT_FALSE(Car().CarHealth()->IsAlive());
    EXPECT_FALSE(Shows("LosePanel"));
}

TEST_F(SkillTest, TheFinishCutSceneComesAfterTheUnlockAndBeforeThePanel) {
    Begin(kFilmed);
    Cross();
    // Read straight after the finish, while the cut scene still plays: a player who quits during
    // it keeps the unlocked level.
    EXPECT_EQ(Preferences::GetInt("levels"), 2);
    EXPECT_TRUE(Shows("OnCar") && Shows("Celebration"));
    EXPECT_GT(SecondsUntil("WinPanel"), 4);
    EXPECT_TRUE(Shows("OnArena") && Shows("CutSceneCamera"));
}

TEST_F(SkillTest, TheDevelopersButtonWinsTheLastLevelWhichOffersNoNext) {
    Begin("Level_10");
    // The button stays hidden until the toggle in the hidden menu is set, so the level is opened a
    // second time afterwards.
    EXPECT_FALSE(Shows("FinishInstantly"));
    RectTransform& rows = Zelq::CanvasConstructor::CreateSimpleCanvas();
    // Builds just the menu lines whose name starts with SkillLevel on a bare canvas, without
    // opening the hidden menu itself.
    for (const auto* line : Zelq::HiddenMenuExtensionAttribute::FindExtensions(Zelq::HiddenMenuExtension::GUILine)) {
        if (line->name.starts_with("SkillLevel")) line->Attach(rows);
    }
    rows.GetComponentInChildren<Toggle>()->SetIsOn(true);
    Begin("Level_10");
    Tap(engine, "FinishInstantly");
    SecondsUntil("WinPanel");
    engine.Run(3);
    EXPECT_TRUE(CanTap("Exit"));
    EXPECT_FALSE(CanTap("Next"));
}

TEST_F(SkillTest, TheLosePanelCanOfferAVideoAndBeHiddenAgain) {
    Begin();
    // The panel is still hidden, so the search has to include inactive objects.
    const auto panel = FindObjectOfType<SkillLevelLosePanel>(Inactive::Include);
    int asked = 0;
    panel->OnAdsRestartButtonClick.Add([&] { ++asked; });
    panel->ChangeRestartButtonText(RestartButtonTextType::CONTINUE);
    panel->Show("Two lives left");
    engine.Frames(1);
    EXPECT_TRUE(ShowsText("Two lives left") && ShowsText("CONTINUE"));
    // Neither the message nor CONTINUE may survive to the next showing, which is given no text and
    // reads RESTART again.
    panel->Hide();
    panel->ActivateRestartForADButton();
    panel->Show();
    Tap(engine, "ContinueForAd");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ShowsText("RESTART"));
    EXPECT_FALSE(ShowsText("Two lives left"));

    // The restart button speaks the player's language, as its neighbours do, whichever way it reads.
    const Text& restart = *FindObject("Restart")->GetComponentInChildren<Text>();
    Languages::SetLanguage(Language::Russian);
    engine.Frames(1);
    EXPECT_EQ(restart.GetText(), "Заново");
    EXPECT_TRUE(ShowsText("В меню"));
    panel->ChangeRestartButtonText(RestartButtonTextType::CONTINUE);
    // No frame runs in between, so the new wording has to be set at once, in the language in
    // force.
    EXPECT_EQ(restart.GetText(), "Продолжить");
    Languages::SetLanguage(Language::English);
    // The button keeps its meaning through a change of language: it was set to continue in Russian
    // and still says so in English.
    EXPECT_EQ(restart.GetText(), "Continue");
}

TEST_F(SkillTest, WithoutANextSceneTheBuildOrderIsFollowedAtOnce) {
    Open(kPlain);
    // A LoadLevel spawned with no settings has no next scene, so Level_4 is followed by Level_5.
    // One frame is enough, and no loading is under way.
    TestEngine::Spawn("{LoadLevel: {}}")->GetComponent<LoadLevel>()->NextLevel();
    engine.Frames(1);
    EXPECT_TRUE(Loader::IsSceneActive("Level_5"));
    EXPECT_FALSE(Loader::IsLoadingLevel());
}

}  // namespace
}  // namespace dentwell
