/*
 * Plays the game with simulated ads and checks who is rewarded, what stands still meanwhile and
 * where banners and posters appear. OnlineGame carries the engine and moves between scenes, and
 * its text argument sets how the ad service behaves, including its failures. Ads are asked for
 * through AdsManager or by changing scenes; the tests then run time forward and close the ad by a
 * tap or a key. Answers come on a later frame, so time has to run between asking and checking.
 */
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "platform/core/enum_names.h"
#include "platform/device/application.h"
#include "platform/outside/in_game_ads.h"
#include "platform/physics/collider.h"
#include "platform/sound/audio_listener.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_offers.h"
#include "services/online_game.h"

namespace dentwell {
namespace {

using Zelq::AdsInterop::isFullscreenAdVisible;

// Someone who asks for a reward and notes each answer. Both callbacks are handed over together
// with their owner, so they can be dropped once that owner is gone; the joined words would show a
// second answer as well.
struct Reward : Tracked {
    void Ask() {
        AdsManager::ShowRewardedAd({this, [this] { outcomes += "paid"; }}, {this, [this] { outcomes += "failed"; }});
    }

    std::string outcomes;
};

/// Empty when none is on the screen.
std::optional<Rect> BannerRect() {
    const Ref<GameObject> banner = FindObject("Banner");
    return banner ? std::optional(RectTransform::Of(*banner).ScreenRect()) : std::nullopt;
}

TEST(RewardedAds, PayEachCallerOnceWhenWatchedAndNeverWhenClosedEarly) {
    OnlineGame game;
    Reward early;
    early.Ask();
    game.engine.Run(4.5f);
    // The video is closed after about 4.5 s, too early to earn anything.
    Tap(game.engine, "CloseAd");
    game.engine.Run(6);
    EXPECT_EQ(early.outcomes, "failed");

    Reward first, joined;
    first.Ask();
    game.engine.Run(1);
    // Asking while a video already runs joins it, so one viewing pays both callers.
    joined.Ask();
    // The object dies at the end of this statement while its request lives on. Calling its
    // callback would touch freed memory.
    std::make_unique<Reward>()->Ask();  // gone before the video ends
    game.engine.Run(20);
    Tap(game.engine, "CloseAd");
    game.engine.Run(1);
    EXPECT_EQ(first.outcomes + joined.outcomes + early.outcomes, "paidpaidfailed");
    EXPECT_FALSE(isFullscreenAdVisible());
    EXPECT_THAT(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded), testing::StartsWith("House("));
}

TEST(RewardedAds, ByKeysEnterWaitsForTheRewardAndCollectsItWhileEscapeOrTheBCloseEarly) {
    OnlineGame game;
    Reward watched;
    watched.Ask();
    game.engine.Run(1);
    // After one second no reward is due yet, so Enter must leave the video running instead of
    // closing it at a loss. The second Enter comes after about six seconds and collects.
    PressKey(game.engine, KeyCode::Return);
    game.engine.Run(1);
    EXPECT_TRUE(isFullscreenAdVisible()) << "Enter threw nothing away";
    game.engine.Run(4);
    PressKey(game.engine, KeyCode::Return);
    game.engine.Run(1);
    EXPECT_EQ(watched.outcomes, "paid");
    EXPECT_FALSE(isFullscreenAdVisible());

    for (const KeyCode back : {KeyCode::Escape, KeyCode::PadB}) {
        Reward early;
        early.Ask();
        game.engine.Run(1);
        PressKey(game.engine, back);
        game.engine.Run(1);
        EXPECT_EQ(early.outcomes, "failed") << EnumName(back);
        EXPECT_FALSE(isFullscreenAdVisible()) << EnumName(back);
    }
}

TEST(RewardedAds, AnswerOnceAndOnALaterFrameWhenNothingPlays) {
    // Each fault ends in "failed", but with no ads at all the caller is paid without a video.
    const std::pair<const char*, const char*> rows[] = {{"ads: {fill: false}", "failed"},
                                                        {"ads: {failToShow: true}", "failed"},
                                                        {"ads: {failToStart: true}", "failed"},
                                                        {"ads: none", "paid"}};
    for (const auto& [device, outcome] : rows) {
        OnlineGame game(device);
        game.engine.AllowErrors("not supported");
        game.engine.AllowErrors("bridge not created");
        Reward reward;
        reward.Ask();
        // The answer must not come from inside the call itself, or a caller would be called back
        // before it has finished asking.
        EXPECT_EQ(reward.outcomes, "") << device;
        game.engine.Run(1);
        EXPECT_EQ(reward.outcomes, outcome) << device;
        EXPECT_FALSE(isFullscreenAdVisible()) << device;
    }
}

TEST(RewardedAds, HoldTimeAndSoundWithoutPausingTheGame) {
    OnlineGame game;
    game.GoTo("Train");
    AdsManager::ShowRewardedVideoAd();
    // The video gets a frame to take hold before the time is read; otherwise the clock could still
    // move a little after that reading.
    game.engine.Frames();
    const float began = Time::Now();
    game.engine.Run(2);
    EXPECT_EQ(Time::Now(), began);
    EXPECT_TRUE(AudioListener::IsHeld());
    EXPECT_FALSE(BannerRect());
    PressKey(game.engine, KeyCode::Escape);
    game.engine.Run(1);
    EXPECT_GT(Time::Now(), began);
    EXPECT_FALSE(AudioListener::IsHeld());
    // The clock and the sound are held by the ad itself. Nothing may be left paused through the
    // pause manager once the video is closed.
    EXPECT_FALSE(Zelq::PauseManager::IsPaused());
    EXPECT_TRUE(BannerRect());
}

TEST(Interstitials, ATransitionWaitsForOneAndTheyKeepTheirInterval) {
    OnlineGame game("ads: {interstitialInterval: 10}");
    game.GoTo("Train");
    game.engine.Run(10);
    Zelq::SceneLoaderBase::SwitchToScene("Level_3");
    // Nobody closes the ad for 20 s, and the game must still be in the old scene. The tap on
    // CloseAd is what lets the change go on.
    game.engine.Run(20);
    EXPECT_EQ(Zelq::SceneLoaderBase::GetCurrentSceneName(), "Train");
    Tap(game.engine, "CloseAd");
    game.Reach("Level_3");
    // The way back starts soon after an ad has closed, so it has to succeed without another tap on
    // CloseAd.
    game.GoTo("Train");
}

TEST(Interstitials, OneThatHasClosedKeepsNoPictureInMemory) {
    OnlineGame game("ads: {interstitialInterval: 10}");
    game.GoTo("Train");
    game.engine.Run(10);
    Zelq::SceneLoaderBase::SwitchToScene("Level_3");
    // Without first making sure that an ad is up, the check on memory could pass with no picture
    // ever loaded.
    ASSERT_TRUE(game.engine.RunUntil([] { return isFullscreenAdVisible(); }));
    Tap(game.engine, "CloseAd");
    game.Reach("Level_3");
    // A result of 0 means that nothing was left to unload: the picture went when the ad closed.
    EXPECT_EQ(Resources::UnloadUnused("pictures/ads"), 0);
}

TEST(Interstitials, NoTransitionStaysDarkForOneThatDoesNotCome) {
    for (const std::string fault : {"failToShow: true", "fill: false"}) {
        // The interval of 0 makes an ad due at once, so the transition really asks for one and has
        // to go on when it fails.
        OnlineGame game("ads: {interstitialInterval: 0, " + fault + "}");
        game.GoTo("Train");
        bool called = false;
        Zelq::SceneLoader::SimulateTransition([&] { called = true; }, true);
        game.Reach("Train");
        EXPECT_TRUE(called) << fault;
    }
}

/// The premium offer as a game would switch it on.
class PremiumAfterTrain final : public PremiumInterAdBaseOffer {
    // These are the scenes being left: the test below is served going from "Train" to "Level_3"
    // and skipped the other way round.
    Zelq::SceneNames ScenesList() const override { return {"Train"}; }
};

TEST(Interstitials, ThePremiumOfferServesOnlyPlayersWithoutTheUsualAdsAfterItsScenes) {
    OnlineGame game("ads: {interstitialInterval: 10, managers: 2}");
    game.GoTo("Train");
    PremiumAfterTrain offer;
    EXPECT_FALSE(offer.IsEmpty());
    // The usual ads are still on, so the offer holds back although the scenes fit. After they are
    // switched off, AdsManager has no interstitial ready, yet the offer can show one.
    EXPECT_FALSE(offer.CanBeShown("Train", "Level_3"));
    Zelq::AdsInterop::SetEnabledAds(AdTypeFlags::None);
    game.engine.Run(10);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    EXPECT_EQ(offer.TryShow("Level_3", "Train"), Zelq::OfferReply::Skipped);
    EXPECT_EQ(offer.TryShow("Train", "Level_3"), Zelq::OfferReply::ShowWithAds);
    game.engine.Run(1);
    EXPECT_TRUE(isFullscreenAdVisible());
    Tap(game.engine, "CloseAd");
    game.engine.Run(1);
    EXPECT_FALSE(isFullscreenAdVisible());
}

TEST(Banners, AColliderLiesOverTheBannerWithItsMargin) {
    OnlineGame game;
    game.GoTo("Train");
    // A half height of 36 units makes 72 units for 720 pixels. The banner of 440 by 56 pixels is
    // then 44 by 5.6 units.
    TestEngine::Spawn("{Camera: {orthographic: true, orthographicSize: 36}, tag: MainCamera}");  // 10 pixels a unit
    const Ref<GameObject> cover = TestEngine::Spawn("{BoxCollider: {size: [1, 1, 1]}, BannerPannelCollider: {}}");
    const BoxCollider& box = *cover->GetComponent<BoxCollider>();
    // The margin adds a fifth of the banner's height to both sides: 44 + 1.12 = 45.12 wide and 5.6
    // + 1.12 = 6.72 high. The centre at 2.8 is half the bare banner's height, so the margin is
    // shared evenly between top and bottom.
    EXPECT_NEAR(box.Size().x, 44 + 5.6f * 0.2f, 1e-3f);
    EXPECT_NEAR(box.Size().y, 5.6f * 1.2f, 1e-3f);
    EXPECT_NEAR(box.Center().y, 2.8f, 1e-3f);
    EXPECT_NEAR(cover->transform().Position().y, -36, 1e-3f);
    TestEngine::Spawn("OrderedSceneObject: {}");
    game.engine.Run(1);
    EXPECT_FALSE(BannerRect());
    // With the banner gone the box shrinks to nothing, so it no longer stands in the way.
    EXPECT_EQ(Vec2(box.Size()), Vec2());
}

TEST(Ads, ARunWithoutAdsIsNotStoredAsThePlayersChoice) {
    OnlineGame game("ads: none");
    game.GoTo("Train");
    EXPECT_FALSE(BannerRect());
    // Without this file the next run no longer starts with "ads: none", so ads can be off just if
    // the first run had stored that state.
    std::filesystem::remove(game.engine.DataFolder() / "device.yaml");
    game.Restart();
    EXPECT_TRUE(AdsManager::IsAdsEnabled(AdTypeFlags::Small | AdTypeFlags::Interstitial));
}

TEST(Banners, StandWhereEachScenesRulesSay) {
    OnlineGame game;
    // Heights count from the bottom: 720 - 56 = 664 for the top place. Both are centred, as (1280
    // - 440) / 2 = 420.
    const Rect top{{420, 664}, {440, 56}}, bottom{{420, 0}, {440, 56}};
    const std::pair<const char*, std::optional<Rect>> rows[] = {
        {"Level_3", top}, {"DriftTutorial", {}}, {"Train", bottom}, {"MainMenu", {}}, {"DeadEndRun_LVL1", bottom}};
    for (const auto& [scene, place] : rows) {
        game.GoTo(scene);
        EXPECT_EQ(BannerRect(), place) << scene;
    }
}

TEST(Banners, GiveWayToPanelsAndToOverridesUntilTheSceneEnds) {
    OnlineGame game;
    game.GoTo("Level_3");
    const auto area =
        TestEngine::Spawn("{template: ui/kit/canvas, children: [{Rect: {anchor: Fill}, BannerSafeArea: {}}]}");
    const RectTransform& safe = RectTransform::Of(area->transform().GetChild(0));
    const auto panel = TestEngine::Spawn("OrderedSceneObject: {}");
    // An active panel of this kind takes the banner away, and closing the panel brings it back
    // without a further call.
    for (const bool open : {true, false}) {
        panel->SetActive(open);
        game.engine.Run(1);
        EXPECT_EQ(BannerRect().has_value(), !open);
    }
    // The safe area ends at the lower edge of the top banner, 664, and grows to the full 720 once
    // the banner is hidden.
    EXPECT_NEAR(safe.ScreenRect().Max().y, 664, 0.1f);
    AdsManager::HideSmallBanner();
    // Moving the banner must not bring it back after HideSmallBanner. Both overrides end with the
    // scene, so entering the same scene again restores the banner and its place at the top.
    AdsManager::SetBannerPosition(AdScreenPosition::BottomLeft);
    game.engine.Run(1);
    EXPECT_FALSE(BannerRect());
    EXPECT_NEAR(safe.ScreenRect().Max().y, 720, 0.1f);
    game.GoTo("Level_3");
    EXPECT_TRUE(BannerRect());
    EXPECT_EQ(AdsManager::GetAdPos(), AdScreenPosition::TopCenter);
}

// One poster stands in front of the camera and one behind it, where it cannot be seen. The small
// button in the middle of the screen covers part of the front one.
constexpr std::string_view kBillboardScene = R"(
InGameAdsHolder: {}
InGameAdsILRD: {}
children:
  - {Camera: {}, tag: MainCamera}
  - {name: Ahead, position: [0, 0, 10], InGameAdPlacement: {placementId: ahead}}
  - {name: Behind, position: [0, 0, -10], InGameAdPlacement: {placementId: behind}}
  - {template: ui/kit/canvas, children: [{template: ui/kit/button, Rect: {size: 40}}]})";

TEST(InGameAds, EachPosterSeenIsReportedOnceHoweverManyScenesCameBefore) {
    OnlineGame game;
    for (const char* scene : {"Train", "Level_3"}) {
        game.GoTo(scene);
        TestEngine::Spawn(kBillboardScene);
        game.engine.Run(5);
    }
    const std::vector<Node> impressions = game.engine.Events("ad_impression");
    // Two scenes with one visible poster each make two reports. Anything left listening from the
    // first scene would raise the number, and so would the poster behind the camera.
    ASSERT_EQ(impressions.size(), 2);
    EXPECT_EQ(impressions[1]["ad_unit_name"], Node("ahead"));
    // The same income is reported in two units: the revenue of "impression" is a thousand times
    // the value of "ad_impression".
    EXPECT_DOUBLE_EQ(game.engine.Events("impression").at(1)["revenue"].AsDouble(),
                     impressions[1]["value"].AsDouble() * 1000);
    Zelq::AdsInterop::SetEnabledAds(AdTypeFlags::None);
    game.engine.Frames(2);
    EXPECT_FALSE(FindObject("Poster"));
}

TEST(InGameAds, ATapOnAControlNeverOpensTheAdBehindIt) {
    OnlineGame game("ads: {link: 'https://example.org'}");
    int opened = 0;
    Application::OnUrlOpened().Add([&] { ++opened; });
    TestEngine::Spawn(kBillboardScene);
    game.engine.Frames(2);
    // The totals add up over the taps. At 640 the button takes the tap, at 720 it reaches the
    // poster beside the button and opens the link, and at 1200 it misses both.
    for (const auto& [x, total] : {std::pair{640, 0}, {720, 1}, {1200, 1}}) {
        TapAt(game.engine, Vec2(x, 360));
        game.engine.Frames();
        EXPECT_EQ(opened, total) << x;
    }
}

TEST(InGameAds, PlacementsFollowTheDevicesMemory) {
    // There is a gap at the bottom: 5000 gets neither poster, 6999 gets the low one, and from 7000
    // on the high one takes its place.
    for (const auto& [memory, low, high] : {std::tuple{5000, false, false}, {6999, true, false}, {7000, false, true}}) {
        const TestEngine engine({}, {{"device.yaml", fmt::format("memoryMb: {}", memory)}});
        TestEngine::Spawn(R"(
InGameAdsActivator: {OnlyHighEndDeviceBanners: [High], OnlyLowEndDeviceBanners: [Low]}
children: [{each: {n: [High, Low]}, name: $n, InGameAdPlacement: {placementId: $n}}])");
        EXPECT_EQ(static_cast<bool>(FindObject("Low")), low) << memory;
        EXPECT_EQ(static_cast<bool>(FindObject("High")), high) << memory;
    }
}

TEST(PromoPanel, RevealsACodeForEveryTenAdsUpToFifty) {
    TestEngine engine;
    // Starting at 48 puts the last step within reach of two taps.
    Preferences::SetInt("watchingADS", 48);
    TestEngine::Spawn(R"(
template: ui/kit/canvas
PromoADS: {watchingCount: Count, PromoPanel: Codes}
children: [{name: Count, Text: {}}, {name: Codes, Text: {}}, {name: Watch, Image: {}, Button: {onClick: ^.WatchAd}}])");
    // One tap for each row. The second reaches 50 and completes the codes; the third must not
    // count past 50 or hide them again.
    for (const auto& [count, codes] : {std::pair{"49 / 50", false}, {"50 / 50", true}, {"50 / 50", true}}) {
        Tap(engine, "Watch");
        engine.Run(0.1f);
        EXPECT_TRUE(ShowsText(count));
        EXPECT_EQ(ShowsText("AIRTIME_40 \n WRECK-50"), codes);
    }
}

}  // namespace
}  // namespace dentwell
