/*
 * Checks when the game asks for a rating, what each answer leads to, and where the store number
 * comes from. The menu's question is reached by playing a level and returning, with ReturnFrom
 * telling whether an ad or the stars came up. The framework's own dialog is opened directly with
 * ShowDialogue over a level. Results are read from the controls on screen, the keyboard focus and
 * the saved preferences.
 */
#include "framework/settings/const_settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/focus.h"
#include "services/ads/ads_manager.h"
#include "services/online_game.h"
#include "services/rating/rate_me_module.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

/// Plays a level for over a minute, and tells what the player meets on the way back to the menu.
std::string ReturnFrom(OnlineGame& game, const std::string& level) {
    AdsManager::ResetLastInterstitialTime();
    game.GoTo(level);
    // 1300 frames of 0.1 seconds are 130 seconds.
    game.engine.Frames(1300, 0.1f);
    Zelq::SceneLoaderBase::SwitchToScene("MainMenu");
    game.engine.Run(2);
    const bool ad = CanTap("CloseAd");
    // The ad has to be closed before the menu can be reached and searched for stars.
    if (ad) Tap(game.engine, "CloseAd");
    game.Reach("MainMenu");
    // Both would give "adstars", so a plain "ad" or "stars" also proves that the other did not
    // appear.
    return std::string(ad ? "ad" : "") + (CanTap("Star5") ? "stars" : "");
}

TEST(RateMe, AsksOnTheFirstAndThirdReturnInPlaceOfTheAd) {
    OnlineGame game;
    // This level brings an ad and doesn't count as a return for the question: the first Train
    // after it still gets the stars.
    EXPECT_EQ(ReturnFrom(game, "DeadEndRun_LVL1"), "ad");
    for (const char* met : {"stars", "ad", "stars", "ad", "ad"}) EXPECT_EQ(ReturnFrom(game, "Train"), met);
    // The stars came up only twice above, so this number is not a count of dialogs shown.
    EXPECT_EQ(Preferences::GetInt("RateMeShowCount"), 4);
}

TEST(RateMe, OnlyFourStarsAndAReviewThatRanEndTheAsking) {
    // Each row holds the device settings, the star, the control tapped after it and the expected
    // "ReviewWasShown". Three stars leave it at 0, four set it to 1 once the review has run, and
    // five leave it at 0 when the review fails to be requested or launched.
    const std::tuple<const char*, const char*, const char*, int> rows[] = {{"{}", "Star3", "Rate", 0},
                                                                           {"{}", "Star4", "CloseReview", 1},
                                                                           {"review: {fail: Request}", "Star5", "", 0},
                                                                           {"review: {fail: Launch}", "Star5", "", 0}};
    for (const auto& [device, star, then, reviewed] : rows) {
        OnlineGame game(device);
        ASSERT_EQ(ReturnFrom(game, "Level_3"), "stars");
        Tap(game.engine, star);
        if (*then) Tap(game.engine, then);
        game.engine.Run(1);
        EXPECT_FALSE(CanTap("Star5") || CanTap("CloseReview")) << device << star;
        EXPECT_EQ(Preferences::GetInt("ReviewWasShown"), reviewed) << device << star;
    }
}

TEST(RateMeModule, StopsAskingAfterOneGoodRatingTwoPoorOnesOrThreeClosings) {
    using namespace Zelq::RateMeModule;
    // The taps that answer each dialog, and how many dialogs appear before ShowDialogue refuses.
    const std::pair<std::vector<std::string>, int> rows[] = {{{"Star4"}, 1}, {{"Star2", "Rate"}, 2}, {{"Close"}, 3}};
    for (const auto& [taps, dialogs] : rows) {
        OnlineGame game;
        game.GoTo("Train");
        SetInterval(5);
        int shown = 0;
        // The limit of 5 ends the loop if the asking never stops; the largest expected count is 3.
        while (shown < 5 && ShowDialogue(true, false, false)) {
            ++shown;
            EXPECT_TRUE(ShowsText("Do you like the game?"));
            for (const std::string& control : taps) Tap(game.engine, control);
            game.engine.Run(1.5f);
            // Only 1.5 of the 5 seconds have passed, so the next dialog must still be held back.
            // The 5 seconds below bring the wait to 6.5.
            EXPECT_FALSE(IsVisible() || CanShow(Time::Now()));
            game.engine.Run(5);
        }
        EXPECT_EQ(shown, dialogs) << taps[0];
    }
}

TEST(RateMe, BothDialogsStartTheKeysOnCloseSoThatEnterRatesNothingUnasked) {
    const auto focused = [] { return Focus::Current() ? Focus::Current()->gameObject().Name() : ""; };
    {
        // The inner scope ends this game before the second one starts.
        OnlineGame menu;
        ASSERT_EQ(ReturnFrom(menu, "Level_3"), "stars");  // the menu's own question
        EXPECT_TRUE(ShowsText("a star to rate the game"));
        EXPECT_FALSE(ShowsText("Tap a star")) << "it asks the mouse, the keys and the pad as well as a finger";
        PressKey(menu.engine, KeyCode::Down);
        EXPECT_EQ(focused(), "Close");
    }
    OnlineGame game;  // the framework's, over a level
    game.GoTo("Train");
    ASSERT_TRUE(Zelq::RateMeModule::ShowDialogue(true, false, false));
    game.engine.Run(1);
    PressKey(game.engine, KeyCode::Down);
    EXPECT_EQ(focused(), "Close");
    // Rate can't be tapped until a star is chosen; Return on the focused star below makes it
    // available.
    EXPECT_FALSE(CanTap("Rate"));
    PressKey(game.engine, KeyCode::Down);
    EXPECT_THAT(focused(), testing::StartsWith("Star")) << "the stars are in reach of the keys";
    PressKey(game.engine, KeyCode::Return);
    EXPECT_TRUE(CanTap("Rate"));
}

TEST(StoreInfo, TheStoresNumberComesOnlyFromThisGamesPageCachedElseShipped) {
    // Each row holds the cached page, the expected number and the errors. A page for another
    // bundle is ignored without an error, and so is "null", which is valid JSON; only the broken
    // text reports one.
    const std::tuple<const char*, const char*, int> rows[] = {
        {R"({"bundleId": "org.dentwell.game", "trackId": "6470001", "kind": "software"})", "6470001", 0},
        {R"({"bundleId": "org.other.game", "trackId": "6470002"})", "", 0},
        {"{broken", "", 1},
        {"null", "", 0}};
    for (const auto& [cache, alias, errors] : rows) {
        OnlineGame game("{platform: iOS}", {{"cache/AppStoreInfo.json", cache}});
        // Asks twice, yet the broken page may report only once, so a failed read must not be
        // repeated.
        for (int call = 0; call < 2; ++call) EXPECT_EQ(Zelq::ConstSettings::GetApplicationAlias(), alias) << cache;
        EXPECT_EQ(game.engine.TakeErrors().size(), errors) << cache;
    }
}

}  // namespace
}  // namespace dentwell
