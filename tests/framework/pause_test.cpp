/*
 * Drives a small game of four scenes with the Escape key, taps and the application's own pause,
 * and checks what a pause touches: time scale, sound, sleep timeout, tweens and covered views. The
 * fixture's tests start in a settled MainMenu and enter Level_1 when they need the pause panel.
 * Input and its effect lie some frames apart, so the engine has to run between an action and its
 * check. The last test needs no scene and builds a bare engine.
 */
#include "framework/ads/ads_interop.h"
#include "framework/pause/key_listener.h"
#include "framework/pause/orientation_monitor.h"
#include "framework/pause/pause_manager.h"
#include "framework/service_ui/warning_panel.h"
#include "framework/views/ordered_views_manager.h"
#include "platform/device/application.h"
#include "platform/sound/audio_listener.h"
#include "platform/tween/tween.h"
#include "small_game.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

using Screen::SleepTimeout;

class Pause : public testing::Test, public SmallGame {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies may rely on
    // MainMenu being active with no transition left.
    void SetUp() override { ASSERT_TRUE(Reaches("MainMenu")); }

    void EnterLevel() {
        SceneLoaderBase::SwitchToScene("Level_1");
        ASSERT_TRUE(Reaches("Level_1"));
        engine.Run(1);
    }

    // The wait belongs to the key press, as the panels need some frames to open or close. The
    // transition test passes 0.1 to look while the scene switch is still under way.
    void PressEscape(float thenWait = 0.3f) {
        PressKey(engine, KeyCode::Escape);
        engine.Run(thenWait);
    }
};

TEST_F(Pause, EscapePausesAndResumesALevel) {
    EnterLevel();
    PressEscape();
    EXPECT_TRUE(CanTap("Resume"));
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(Screen::Settings().sleepTimeout, SleepTimeout::NeverSleep);
    // A scale written by other code during a pause must not set the game going: 0.5 is back at 0
    // after a frame, and resuming below gives 1, not 0.5.
    Time::SetScale(0.5f);
    engine.Frames();
    EXPECT_EQ(Time::Scale(), 0);

    PressEscape();
    EXPECT_FALSE(CanTap("Resume"));
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Screen::Settings().sleepTimeout, SleepTimeout::SystemSetting);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, EveryWayOutOfThePanelLeavesTheGameRunning) {
    // Pairs a button with the scene it leads to; the empty name stands for a tap beside the panel.
    // Exit has to come last, because each round but the last must end in Level_1 for the next one
    // to pause it.
    const std::pair<std::string, std::string> ways[] = {
        {"Resume", "Level_1"}, {"", "Level_1"}, {"Restart", "Level_1"}, {"Exit", "MainMenu"}};
    EnterLevel();
    for (const auto& [button, scene] : ways) {
        // Restart ends in a scene of the same name, so the name cannot tell a reload from a
        // resume. This reference can: it turns false once the old scene's object is destroyed.
        const Ref<GameObject> levelObject = FindObject("PausePanel");
        PressEscape();
        button.empty() ? TapAt(engine, {5, 5}) : Tap(engine, button);
        ASSERT_TRUE(Reaches(scene)) << button;
        engine.Run(1);
        EXPECT_EQ(Time::Scale(), 1) << button;
        EXPECT_EQ(Screen::Settings().sleepTimeout, SleepTimeout::SystemSetting) << button;
        EXPECT_EQ(!levelObject, button == "Restart" || button == "Exit") << button;
    }
}

TEST_F(Pause, EscapeIsIgnoredDuringATransition) {
    SceneLoaderBase::SwitchToScene("Shop");
    PressEscape(0.1f);
    EXPECT_FALSE(ShowsText("quit"));
    ASSERT_TRUE(Reaches("Shop"));
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());

    // Gives Escape a meaning in Shop, whose own object list is empty: the same key now leads to
    // the target scene.
    TestEngine::Spawn("SwitchBackToScene: {target_scene: Level_1}");
    PressEscape();
    EXPECT_TRUE(Reaches("Level_1"));
}

TEST_F(Pause, EscapeInTheMenuAsksWhetherToQuit) {
    PressEscape(1);
    EXPECT_TRUE(ShowsText("Do you want to quit ?"));
    // Escape toggles the question: the second press closes it, and the third opens it again for
    // Cancel.
    PressEscape(1);
    EXPECT_FALSE(ShowsText("quit"));
    PressEscape(1);
    Tap(engine, "Cancel");
    engine.Run(1);
    EXPECT_FALSE(Application::IsQuitting());
    PressEscape(1);
    Tap(engine, "Accept");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Pause, TheApplicationsPauseYieldsToThePlayersAndToAnAd) {
    Application::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    Application::SetPaused(false);
    EXPECT_FALSE(PauseManager::IsPaused());

    // The player's pause comes first here, so the application's return must not end it, unlike in
    // the case above where the application alone had paused.
    PauseManager::SetPause(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_TRUE(PauseManager::IsPaused());
    PauseManager::SetPause(false);

    AdsInterop::SetFullscreenAdVisible(true);
    Application::SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Pause, ThePanelShowsAPauseThatBeganDuringAnAdOnceTheAdIsGone) {
    EnterLevel();
    AdsInterop::SetFullscreenAdVisible(true);
    PressEscape();
    EXPECT_FALSE(CanTap("Resume"));
    AdsInterop::SetFullscreenAdVisible(false);
    engine.Run(1);
    EXPECT_TRUE(CanTap("Resume"));
}

/// Stands for the banner of the ads, which lies below everything else.
struct LowestView : Tracked, IOrderedView {
    void OnVisibilityChanged(bool visible) override { shown = visible; }
    bool shown = false;
};

TEST_F(Pause, ThePanelHidesWhatLiesBelowItAndMakesWayForAQuestion) {
    EnterLevel();
    LowestView banner;
    // The lowest possible order puts the banner under the pause panel and the question. It is
    // shown now only because nothing lies above it.
    OrderedViewsManager::AddView(banner, std::numeric_limits<int>::min());
    ASSERT_TRUE(banner.shown);

    PressEscape();
    EXPECT_FALSE(banner.shown);
    WarningPanel::Show("Sure?").OnAccept({});
    engine.Run(0.5f);
    EXPECT_FALSE(CanTap("Resume"));
    Tap(engine, "Accept");
    engine.Run(1);
    EXPECT_TRUE(CanTap("Resume"));
    // Closing the question uncovers the panel alone; the banner has to wait until the panel closes
    // too.
    EXPECT_FALSE(banner.shown);

    PressEscape();
    EXPECT_TRUE(banner.shown);
    // The banner is a local variable, so it is taken out of the manager's list before it is
    // destroyed.
    OrderedViewsManager::RemoveView(banner);
}

TEST_F(Pause, ResumesOnlyTheTweensThatItPaused) {
    Transform& moved = GameObject::Create("Moved")->transform();
    // A real-time tween does not heed the time scale, so a scale of 0 would not stop it; the pause
    // has to reach the tween itself.
    const Tween playing = TweenScale(moved, 2.0f, 1).SetRealTime();
    const Tween resting = TweenMove(moved, kUp, 1);
    resting.Pause();
    PauseManager::SetPause(true);
    EXPECT_FALSE(playing.IsPlaying());
    PauseManager::SetPause(false);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FALSE(resting.IsPlaying());
}

TEST(OrientationMonitor, ReportsFlipsOnlyOfAScreenThatMayTurn) {
    TestEngine engine;
    int flips = 0;
    // Added while the screen may not turn, this handler must stay silent. The total of 1 proves
    // both that and a single report in three frames; a call here would make it 101.
    OrientationMonitor::OnOrientationChanged().Add([&] { flips += 100; });
    Screen::Settings().rotateToPortrait = true;
    OrientationMonitor::OnOrientationChanged().Add([&] { ++flips; });
    Screen::SetSize({720, 1280});
    engine.Frames(3);
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}  // namespace
}  // namespace dentwell::Zelq
