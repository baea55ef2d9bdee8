/*
 * Drives the scene loader through a small game and checks what a player would notice: how dark the
 * screen is, which scene is current, which texts and errors appear. Tests built on the fixture
 * begin in a settled menu, while the boot tests set up their own engine because they look at the
 * way there. Small fake offers and loadables are registered before the switch is asked for, and
 * the loader then calls them as it goes. A fake ad holds its transition until the test clears the
 * global fullscreen flag, so a test that shows one must clear it to get to the target scene.
 */
#include "framework/ads/ads_interop.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "framework/service_ui/service_fade.h"
#include "framework/service_ui/warning_panel.h"
#include "platform/device/application.h"
#include "platform/render/graphics.h"
#include "platform/render/video.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "small_game.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

using namespace SceneLoaderBase;
using testing::ElementsAre;
using testing::HasSubstr;

// Zero stands for no fade at all as well as for one that is switched off, so an alpha left on an
// inactive fade does not count as darkness.
float Darkness() {
    const Ref<ServiceFade> fade = ServiceFade::Instance();
    return fade && fade->IsActiveAndEnabled() ? fade->GetComponent<CanvasGroup>()->Alpha() : 0;
}

/// Leads to the shop on leaving the menu.
struct ShopOffer : SceneOfferBase {
    int priority() const override { return 50; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return "Shop"; }
    SceneNames ScenesList() const override { return {"MainMenu"}; }
};

// An ad under the test's control. It raises the fullscreen flag when shown and never lowers it, so
// the transition waits until the test does. The route and the scene it was shown in are kept in
// shown, which stays empty for an offer that was passed over.
struct Interstitial : ISceneOffer {
    explicit Interstitial(int order) : rank(order) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return rank; }
    bool CanBeShown(const std::string&, const std::string&) override { return ready; }
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return true; }
    OfferReply TryShow(const std::string& from, const std::string& to) override {
        // Thrown before the flag is raised, so a broken offer leaves no ad for the loader to wait
        // for.
        if (broken) throw Error("no fill");
        shown = from + ">" + to + " in " + GetCurrentSceneName();
        AdsInterop::SetFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    }

    int rank;
    bool ready = true;
    bool broken = false;
    std::string shown;
};

// Takes 30 frames and claims 3072 bytes, so after 15 frames progress is 0.5. The count lives in
// the object, not in the coroutine: frames still at 0 tells a test that the work never began. A
// failing one throws only after its last frame.
struct Download : LoadableObject {
    explicit Download(bool fails = false) : LoadableObject("download"), broken(fails) { content_length = 3072; }
    float progress() const override { return static_cast<float>(frames) / 30; }
    Routine GetInstruction() override {
        for (; frames < 30; ++frames) co_await NextFrame();
        if (broken) throw Error("cut off");
    }

    bool broken;
    int frames = 0;
};

// Its routine ends at once while isDone stays false, so waiting for isDone alone would never end.
struct NeverDone : ILoadable {
    const std::string& identifier() const override { return name; }
    bool isDone() const override { return false; }
    float progress() const override { return 0; }
    Routine GetEnumerator() override { co_return; }
    void Dispose() override {}

    std::string name = "never";
};

// The extra second after the menu comes up lets the opening fade finish; without it a test could
// start on a screen that is still dark.
class Transitions : public testing::Test, public SmallGame {
    void SetUp() override {
        ASSERT_TRUE(Reaches("MainMenu"));
        engine.Run(1);
    }
};

TEST(Boot, TheRealGameReachesTheMenuThroughTheFade) {
    TestEngine engine({.firstScene = "InitScene"});
    ASSERT_TRUE(engine.RunUntil([] { return SceneLoader::GetCurrentScene() == Scenes::MainMenu; }));
    // The menu becomes current while the fade still covers it; a second later the cover is gone.
    EXPECT_GT(Darkness(), 0.9f);
    engine.Run(1);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_EQ(GetPreviousSceneName(), "InitScene");
}

TEST(Boot, TheSettingsCanSwitchTheStartUpHooksOff) {
    SmallGame game("static_awake_initialization: false");
    game.engine.Run(2);
    EXPECT_EQ(GetCurrentSceneName(), "InitScene");
    // With its start-up hook off, the pause manager does not follow the application's pause.
    Application::SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_THAT(game.engine.TakeErrors(),
                testing::UnorderedElementsAre("InitLocalization: by Zelq Settings.", "PauseManager: by Zelq Settings.",
                                              "SceneLoaderBase: by Zelq Settings.", "TweenInit: by Zelq Settings.",
                                              "banner rules: by Zelq Settings."));
}

TEST(Boot, TheSplashVideoPlaysBeforeTheMenuComesUp) {
    SmallGame game("splash_video_path: videos/red_then_blue.ogv");
    EXPECT_TRUE(Video::IsPlaying());
    // At 0.8 s the film still runs with no fade over it: the switch to the menu waits for the
    // video instead of cutting it short.
    game.engine.Run(0.8f);
    EXPECT_TRUE(Video::IsPlaying());
    EXPECT_EQ(GetCurrentSceneName(), "InitScene");
    EXPECT_EQ(Darkness(), 0);
    ASSERT_TRUE(game.Reaches("MainMenu"));
    EXPECT_FALSE(Video::IsPlaying());
}

TEST(Boot, AMissingFirstSceneIsReportedOnTheScreen) {
    SmallGame game("first_scene_name: Nowhere");
    game.engine.Run(2);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_THAT(game.engine.TakeErrors(), ElementsAre(HasSubstr("First scene Nowhere are not found.")));
}

// The work done ahead for the levels stops as the menu begins to fade, so that its last piece is over by the load;
// the level itself, and the menu when the player comes back to it, are not being left.
TEST_F(Transitions, TheSceneBeingLeftIsKnownFromTheStartOfItsFade) {
    EXPECT_FALSE(Graphics::IsLeavingScene());
    SwitchViaEmpty("Level_1");
    // A tenth of a second is enough for the fade to begin but not for the load, so the menu is
    // still current while it already counts as being left.
    engine.Run(0.1f);
    EXPECT_EQ(GetCurrentSceneName(), "MainMenu");
    EXPECT_TRUE(Graphics::IsLeavingScene());
    ASSERT_TRUE(Reaches("Level_1"));
    EXPECT_FALSE(Graphics::IsLeavingScene());
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_FALSE(Graphics::IsLeavingScene());
}

TEST_F(Transitions, ThroughTheEmptySceneWaitsForTheAdAndTheLoadablesAndReportsProgress) {
    // One offer throws when it is asked; the loader has to log that and still show the other.
    const auto broken = std::make_shared<Interstitial>(-10);
    const auto ad = std::make_shared<Interstitial>(-20);
    broken->broken = true;
    AddOffer(ad);
    AddOffer(broken);
    const auto download = std::make_shared<Download>();
    download->SetNecessaryFor({"Level_1"});
    std::vector<float> progress;
    OnLoadProgressChange().Add([&](float value) { progress.push_back(value); });

    SwitchViaEmpty("Level_1");
    // Three seconds pass with the ad up. The loader sits in the empty scene, None, with a clear
    // screen, and the download has not taken a single step.
    engine.Run(3);
    EXPECT_EQ(ad->shown, "MainMenu>Level_1 in None");
    EXPECT_EQ(download->frames, 0);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Zelq SceneLoader ► offer Error - no fill"));

    // Clearing the flag lets the loadables start. The text has to be caught while it is there,
    // around frame 15 of 30, when half of 3072 bytes makes 1.5 Kb.
    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(engine.RunUntil([] { return ShowsText("1.5/3 Kb Please wait, the update is downloading."); }, 1));
    EXPECT_EQ(Darkness(), 1);
    ASSERT_TRUE(Reaches("Level_1"));
    EXPECT_TRUE(download->isDone());
    EXPECT_FALSE(ShowsText("Kb"));
    EXPECT_FLOAT_EQ(progress.front(), 0.01f);
    EXPECT_EQ(progress.back(), 1);
    // The download's steps must show in the progress one after another; a jump from 0.1 to the end
    // would pass the two checks above.
    EXPECT_GT(std::ranges::count_if(progress, [](float value) { return value > 0.1f && value < 0.5f; }), 10);
}

TEST_F(Transitions, RefusesASecondOneAndTheEmptySceneAndFallsBackToTheMenu) {
    EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
    const Transition first = SceneLoader::SwitchToScene(Scenes::Level_1);
    // A second request returns the running transition instead of starting its own, so Shop is
    // dropped and the game ends in Level_1.
    EXPECT_EQ(SwitchToScene("Shop"), first);
    ASSERT_TRUE(Reaches("Level_1"));
    EXPECT_FALSE(ApplyTransition(first));
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("Null scene"), HasSubstr("still a transition"), HasSubstr("cannot be reused")));

    // The scene asked for is not the one reached: the loader puts the menu in its place.
    SceneLoader::SwitchToScene(Scenes::NewAdsDemo, TransitionMethod::None);
    EXPECT_TRUE(Reaches("MainMenu"));
}

// The fade begins a frame later, and a press in between, as Escape on the panel whose button asked, must not ask again.
TEST_F(Transitions, TakeThePressesFromTheMomentOneIsAskedForUntilItIsOverOrStopped) {
    // Asks the event system what a press in the middle of the screen would hit. Darkness cannot
    // tell this, as the cover takes presses while it is still fully transparent.
    const auto covered = [] {
        const Ref<GameObject> hit = EventSystem::Raycast(Vec2(Screen::Size()) / 2.0f);
        return hit && hit.Get() == &ServiceFade::Instance()->gameObject();
    };
    ASSERT_FALSE(covered());
    SwitchToScene("Shop");
    EXPECT_TRUE(covered());
    EXPECT_EQ(Darkness(), 0);
    ASSERT_TRUE(Reaches("Shop"));
    engine.Run(1);
    EXPECT_FALSE(covered());

    SwitchToScene("MainMenu");
    // Stopped before a frame has run: the cover must go at once, and the second that follows shows
    // that no switch was left waiting.
    TransitionHandler::Stop();
    EXPECT_FALSE(covered());
    engine.Run(1);
    EXPECT_EQ(GetCurrentSceneName(), "Shop");
    EXPECT_TRUE(engine.TakeErrors().empty());
}

TEST_F(Transitions, StaysDarkAtTheGateUntilActivationIsAllowed) {
    // The gate is closed on the transition just returned, before a frame can run. Progress then
    // rests at 95.0% until the handler opens it.
    SwitchToScene("Shop")->AllowSceneActivation(false);
    engine.Run(3);
    EXPECT_EQ(GetCurrentSceneName(), "MainMenu");
    EXPECT_TRUE(ShowsText("95.0%"));
    GetTransitionHandler()->AllowSceneActivation();
    EXPECT_TRUE(Reaches("Shop"));
}

TEST_F(Transitions, StoppingOneDuringItsFadeClearsTheScreenAndLoadsNothing) {
    SwitchToScene("Shop");
    engine.Run(0.2f);
    // No frame runs between the stop and the check, so Stop itself has to clear the screen; a
    // gradual fade back would fail here.
    TransitionHandler::Stop();
    EXPECT_EQ(Darkness(), 0);
    engine.Run(2);
    EXPECT_EQ(GetCurrentSceneName(), "MainMenu");
}

TEST_F(Transitions, NoFaultyLoadableKeepsTheScreenDark) {
    // Of the four faulty loadables, two throw after their 30 frames, one wraps a null operation
    // and one never reports done. Just the two throws are logged; the transition gets past the
    // others without a message.
    std::make_shared<Download>(true)->LoadForNextScene();
    std::make_shared<Download>(true)->LoadOnZeroScene();
    std::make_shared<LoadableAsyncOperation>(nullptr)->LoadForNextScene();
    AddLoadable(std::make_shared<NeverDone>());
    // Needed for Level_1 alone, so a switch to Shop must not start it.
    const auto elsewhere = std::make_shared<Download>();
    elsewhere->SetNecessaryFor({"Level_1"});

    SwitchToScene("Shop");
    ASSERT_TRUE(Reaches("Shop"));
    EXPECT_EQ(elsewhere->frames, 0);
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("Loadable Error - cut off"), HasSubstr("Loadable Error - cut off")));
}

TEST_F(Transitions, AnOfferLeadsThroughItsOwnSceneAndThenRestsForItsInterval) {
    const auto offer = std::make_shared<ShopOffer>();
    AddOffer(offer);
    SwitchToScene("Level_1");
    ASSERT_TRUE(Reaches("Shop"));
    // The target is remembered while the offer has the screen: OnComplete leads on to Level_1
    // without a new request, and the previous scene is the menu, as if Shop had not come in
    // between.
    offer->OnComplete();
    ASSERT_TRUE(Reaches("Level_1"));
    EXPECT_EQ(GetPreviousSceneName(), "MainMenu");

    // Here the menu is left again within the offer's interval, so the way to Level_1 is direct.
    // Had Shop come up, nothing would call OnComplete and the loop would fail.
    for (const char* scene : {"MainMenu", "Level_1", "MainMenu"}) {
        SwitchToScene(scene);
        ASSERT_TRUE(Reaches(scene));
    }
    engine.Run(SceneOfferBase::default_interval);
    SwitchToScene("Level_1");
    EXPECT_TRUE(Reaches("Shop"));
}

TEST_F(Transitions, ChildrenSeeOnlyTheAdChosenAtTheStartAndTheWipeLeavesTheScreenClear) {
    // For a children's audience the ad is settled when the switch is asked for. The first offer is
    // not ready at that moment and becomes so right after the call, which is too late.
    AdsInterop::isChildrenAudience() = true;
    const auto late = std::make_shared<Interstitial>(-10);
    const auto chosen = std::make_shared<Interstitial>(-20);
    late->ready = false;
    AddOffer(late);
    AddOffer(chosen);
    SwitchViaEmpty("Shop");
    late->ready = true;
    engine.Run(3);
    EXPECT_EQ(late->shown, "");
    EXPECT_NE(chosen->shown, "");

    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(Reaches("Shop"));
    engine.Run(2);
    // A new fade has to start from a clear screen; alpha left over from the transition would show
    // at once as darkness above 0.1.
    ServiceFade::FadeScreen(1, 1);
    EXPECT_LT(Darkness(), 0.1f);
}

TEST_F(Transitions, ASimulatedOneCallsBackInTheDarkAfterItsAd) {
    std::string story;
    // One string records the order: the screen goes dark, the ad reports, and the main callback
    // comes last. That callback must find the screen still above 0.9 and no level loading.
    OnScreenObscured().Add([&] { story += "dark "; });
    SimulateTransition([&] { story += Darkness() > 0.9f && !IsLoadingLevel() ? "unseen" : "seen"; },
                       [&] { story += "ad "; });
    engine.Run(2);
    EXPECT_EQ(story, "dark ad ");
    // No frame runs before the check: clearing the flag leads to the callback straight away.
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(story, "dark ad unseen");
}

TEST_F(Transitions, ASimulatedOneOpensAnOffersSceneOnTopAndClosesItAgain) {
    const auto offer = std::make_shared<ShopOffer>();
    AddOffer(offer);
    bool over = false;
    // The menu stays loaded throughout. Shop is opened over it with a clear screen, and the
    // callback waits until the offer is complete.
    SimulateTransition("MainMenu", [&] { over = true; });
    engine.Run(3);
    EXPECT_EQ(GetCurrentSceneName(), "Shop");
    EXPECT_TRUE(SceneManager::FindScene("MainMenu"));
    EXPECT_EQ(Darkness(), 0);
    EXPECT_FALSE(over);

    offer->OnComplete();
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_TRUE(over);
    EXPECT_FALSE(SceneManager::FindScene("Shop"));
}

TEST_F(Transitions, TheSleeplessOfferKeepsOnlyItsOwnScenesAwake) {
    using Screen::SleepTimeout;
    const auto offer = std::make_shared<SleeplessSceneOffer>();
    offer->slepless_scenes = {"Level_1"};
    AddOffer(offer);
    // Level_1 comes twice in a row to cover a scene entered from itself: leaving it must not undo
    // the setting that entering it needs.
    const std::pair<const char*, SleepTimeout> trips[] = {{"Level_1", SleepTimeout::NeverSleep},
                                                          {"Level_1", SleepTimeout::NeverSleep},
                                                          {"MainMenu", SleepTimeout::SystemSetting},
                                                          {"Level_1", SleepTimeout::NeverSleep}};
    for (const auto& [scene, timeout] : trips) {
        SwitchToScene(scene);
        ASSERT_TRUE(Reaches(scene));
        EXPECT_EQ(Screen::Settings().sleepTimeout, timeout) << scene;
    }

    // With its list empty the offer no longer keeps Level_1 awake, and the loader drops it. The
    // test still holds a pointer, so FindOffer does not come back empty merely because the object
    // is gone.
    offer->slepless_scenes.clear();
    SwitchToScene("Level_1");
    ASSERT_TRUE(Reaches("Level_1"));
    EXPECT_EQ(Screen::Settings().sleepTimeout, SleepTimeout::SystemSetting);
    EXPECT_FALSE(FindOffer<SleeplessSceneOffer>());
}

TEST(Loadables, KnowWhichAddressesAreSafeToFetch) {
    TestEngine engine;
    // Accepted are https with a proper host, and plain http to the loopback address alone. Two
    // cases only look like loopback: in one the digits begin a longer host name, in the other they
    // stand before an @ and are user data, the host being what follows. An empty host, a blank in
    // the host and a bare path are refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://texts.example/Text", true},
        {"http://127.0.0.1:8080/Text", true},
        {"http://texts.example/Text", false},
        {"http://127.0.0.1.example/Text", false},
        {"http://127.0.0.1:1@example/", false},
        {"https:///Text", false},
        {"https://a b/Text", false},
        {"LanguageText/Text", false},
    };
    for (const auto& [address, valid] : cases) {
        // The enumerator is built just to be asked about its address; it is never run.
        EXPECT_EQ(LoadableObject::LoadableEnumerator({}, address).IsValidURL(), valid) << address;
    }
}

}  // namespace
}  // namespace dentwell::Zelq
