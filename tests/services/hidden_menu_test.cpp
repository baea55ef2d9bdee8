/*
 * Drives the hidden menu as a player would, by tapping controls and typing the code, and checks
 * what it shows and changes. Each test starts in the main menu of a fresh OnlineGame, and the
 * fixture's Open goes through the taps and the code. The tests then cover the lock itself, the
 * drawing of registered blocks, the ads controls and the helper that stays after the menu closes.
 */
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/online_game.h"

namespace dentwell {
namespace {

class HiddenMenu : public testing::Test {
protected:
    void TapSpot(int times) {
        while (times-- > 0) Tap(engine, "HiddenSpot");
        engine.Run(0.2f);
    }

    void EnterCode(const std::string& code) {
        Tap(engine, "InputField");
        Type(engine, code);
        Tap(engine, "Enter");
        engine.Run(0.5f);
    }

    // Checks nothing itself; a lock that stays shut shows up in the caller's next step.
    void Open() {
        TapSpot(6);
        EnterCode("8517");
    }

    OnlineGame game;
    // Refers into game, so it has to be declared after it.
    TestEngine& engine = game.engine;
};

TEST_F(HiddenMenu, TakesSixTapsInEightSecondsAndTheCode) {
    // Ten taps in all, but the first five have expired after eight seconds, so the second five
    // don't open the code entry. One more makes six within the window.
    TapSpot(5);
    engine.Run(8);
    TapSpot(5);
    EXPECT_FALSE(CanTap("Enter"));
    TapSpot(1);
    // One digit off the right code, which must leave the menu closed.
    EnterCode("8518");
    EXPECT_FALSE(CanTap("Close"));
    Tap(engine, "Cancel");
    game.Reach("MainMenu");

    Open();
    EXPECT_TRUE(ShowsText("Consent:NotGiven\nRate Me is disabled!"));
    Tap(engine, "Clear data");
    EXPECT_FALSE(Preferences::HasKey("InstallerName"));
    Tap(engine, "Close");
    game.Reach("MainMenu");
    EXPECT_FALSE(engine.Logged("8517"));
}

TEST_F(HiddenMenu, GoesOnPastAFailingBlock) {
    using Zelq::HiddenMenuExtension;
    std::vector<float> tops;
    // The blocks are plain function pointers, made from lambdas by the unary plus, and so can't
    // capture. They reach the vector through the run's state instead.
    RunState<std::vector<float>*>() = &tops;
    // Returns the height it was given, so a recorded block takes up no room.
    const auto record = [](RectTransform&, float y) { return RunState<std::vector<float>*>()->emplace_back(y); };
    const Zelq::HiddenMenuExtensionAttribute before{HiddenMenuExtension::GUIBlock, "Test.Before", +record, 902};
    const Zelq::HiddenMenuExtensionAttribute broken{HiddenMenuExtension::GUIBlock, "Test.Broken",
                                                    +[](RectTransform&, float) -> float { throw Error("no"); }, 901};
    const Zelq::HiddenMenuExtensionAttribute after{HiddenMenuExtension::GUIBlock, "Test.After", +record, 900};
    Open();
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Target: Test.Broken")));
    ASSERT_EQ(tops.size(), 2);
    // Equal heights mean that the block that threw, registered between the two, moved nothing: the
    // one after it starts where the one before it ended.
    EXPECT_EQ(tops[0], tops[1]);
    Tap(engine, "ValidateAd");
}

TEST_F(HiddenMenu, TheAdsBlockShowsEachFormatAndPutsThingsBack) {
    Open();
    EXPECT_TRUE(ShowsText("Last Interstitial information not found"));
    // Closes the ad after the given time, and the three frames let the menu catch up before its
    // text is read.
    const auto watch = [this](const char* format, float seconds) {
        Tap(engine, format);
        engine.Run(seconds);
        Tap(engine, "CloseAd");
        engine.Frames(3);
    };
    watch("Interstitial", 0.2f);
    watch("Interstitial", 0.2f);
    EXPECT_TRUE(ShowsText("Last Interstitial: House("));
    watch("Rewarded", 6);
    EXPECT_TRUE(ShowsText("Reward received"));
    // Only the failed reward needs the device offline; it must be back online before the banner is
    // asked for.
    Device().reachable = false;
    Tap(engine, "Rewarded");
    engine.Frames(3);
    EXPECT_TRUE(ShowsText("Reward failed"));
    Device().reachable = true;

    for (const char* control : {"Banner", "Ad Bot|Top", "Ad Right"}) Tap(engine, control);
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_EQ(AdsManager::GetAdPos(), AdScreenPosition::TopRight);
    engine.Run(1);
    EXPECT_TRUE(ShowsText("Last Banner: House("));
    // Closing the menu has to undo the banner switched on above, which was still visible a moment
    // ago.
    Tap(engine, "Close");
    engine.Run(2);
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

TEST_F(HiddenMenu, TheTestHelperOutlivesItCountingErrorsAndSettingTheTimeScale) {
    Open();
    Tap(engine, "Test Helper");
    Tap(engine, "Close");
    game.Reach("MainMenu");
    engine.AllowErrors("wheel fell off");
    // Must not be counted: the button below reads "ERRORS: 1" and the clipboard holds the error
    // alone.
    Log::Warning("only a warning");
    Log::Error("a wheel fell off");
    engine.Run(1.1f);
    EXPECT_TRUE(ShowsText("Scene: MainMenu"));
    Tap(engine, "Click to copy");
    EXPECT_EQ(Clipboard::Text(), "-- a wheel fell off\n\n");
    Tap(engine, "ERRORS: 1");
    engine.Frames(2);
    EXPECT_TRUE(ShowsText("-- a wheel fell off"));
    TapAt(engine, {640, 360});
    Tap(engine, "TimeScale");
    EXPECT_EQ(Time::Scale(), 1.5f);
}

}  // namespace
}  // namespace dentwell
