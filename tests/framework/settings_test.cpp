/*
 * Checks how settings and device data turn into paths, store links, log channels, allowed ads and
 * hidden menu entries. Tests that depend on the settings file pass its fields as text to a
 * SmallGame, which writes them before its engine starts, so another platform takes another game.
 * The remaining tests use a bare engine and call the framework directly.
 */
#include "framework/ads/ads_interop.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/zelq_settings.h"
#include "small_game.h"

namespace dentwell::Zelq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, BuildVersionsPathsAndStoreLinks) {
    const std::string settings =
        "global_bundle_storage_path: 'https://host/x/LanguageText/', localized_local_storage: [English], "
        "custom_global_assets_version: 0, android_store_prefix: 'market://details?id=', ios_store_prefix: "
        "'https://store/id'";
    {
        // Names no platform, and the default one gives the Android folder and market link below.
        // The block ends this game before the iOS one starts.
        SmallGame game(settings, {{"device.yaml", "{version: 1.2.3, identifier: org.game}"}});
        const PathInfo shared(".t", false);
        // English is listed as local storage and so gets a path inside the game, while Russian
        // gets the remote address.
        EXPECT_EQ(shared.PathResource(Language::English, true, false), "LanguageText/english.t");
        EXPECT_EQ(shared.PathResource(Language::Russian, true, false), "https://host/x/LanguageText/russian.t");
        // The full path adds a platform folder and the version without its dots: 1.2.3 becomes
        // 123.
        EXPECT_EQ(shared.Path(Language::Russian), "https://host/x/LanguageText/AndroidBundles/123/russian.t");
        // The number does not fit into 32 bits; the result is 1, not a wrapped value.
        EXPECT_EQ(ConstSettings::GetVersionNumber("99999999999"), 1u);
        // The = and & inside the referrer are escaped as %3D and %26, so it remains one parameter
        // of the link.
        EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
                  "market://details?id=org.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dzelq_referral");
    }
    SmallGame game(settings, {{"device.yaml", "platform: iOS"}});
    EXPECT_EQ(ConstSettings::GetUTMLink("42", "source"), "https://store/id42");
}

TEST(DebugLog, WritesInfoOnlyOnChannelsThatAreOn) {
    // Without a debug build, a channel has to be switched on by the settings, here audio alone.
    SmallGame game("audio_controller_debug: true", {{"device.yaml", "debugBuild: false"}});
    // Each step logs a text of its own, so an earlier line on the same channel cannot answer for a
    // later one.
    const auto written = [&](ZelqDebug channel, const char* text) {
        ZelqDebugExtensions::Log(channel, text);
        return game.engine.Logged(fmt::format("Zelq {} ► {}", EnumName(channel), text));
    };
    EXPECT_TRUE(written(ZelqDebug::Audio, "by default"));
    EXPECT_FALSE(written(ZelqDebug::Localization, "by default"));
    ZelqDebugExtensions::SetEnabled(ZelqDebug::Audio, false);
    ZelqDebugExtensions::SetEnabled(ZelqDebug::Localization, true);
    EXPECT_FALSE(written(ZelqDebug::Audio, "forced"));
    EXPECT_TRUE(written(ZelqDebug::Localization, "forced"));
    // Drops the forced states instead of silencing everything: audio is on again, as the settings
    // say.
    ZelqDebugExtensions::ForceAll(false);
    EXPECT_TRUE(written(ZelqDebug::Audio, "reset"));
}

TEST(AdsInterop, SwitchingAdsOffKeepsTheMinimumAndIsRemembered) {
    using enum AdTypeFlags;
    TestEngine engine;
    AdsInterop::InitAndGetAd(Small | Interstitial | Rewarded, Rewarded);
    EXPECT_EQ(AdsInterop::enabledAds(), Small | Interstitial | Rewarded);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    // Leaves out the required minimum, Rewarded. After the restart it is still there, and it is
    // all that is granted although everything is asked for.
    AdsInterop::SetEnabledAds(AppOpen);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());

    engine.Restart();
    EXPECT_EQ(AdsInterop::InitAndGetAd(Everything, Rewarded), Rewarded);
}

TEST(HiddenMenuExtensions, RunByPriorityAndOneThatFailsStopsNoOther) {
    constexpr auto kKind = HiddenMenuExtension::BuildInfo;
    TestEngine engine({.firstScene = "InitScene"});
    // The priorities of 1000 and -1000 put these two round the framework's own extensions, so the
    // text is checked only at its ends. The plus turns a lambda into a plain function pointer.
    const HiddenMenuExtensionAttribute low{kKind, "Test.Low", +[](std::string& text) { text += "low"; }, -1000};
    // Takes no text, so it cannot be called with one. At 999 it fails between the other two, and
    // the low one must still run.
    const HiddenMenuExtensionAttribute misfit{kKind, "Test.Misfit", +[] {}, 999};
    const HiddenMenuExtensionAttribute high{kKind, "Test.High", +[](std::string& text) { text += "high"; }, 1000};
    std::string text;
    const int attached = HiddenMenuExtensionAttribute::AttachExtensions(kKind, text);
    EXPECT_TRUE(text.starts_with("high") && text.ends_with("low")) << text;
    // Counts the extensions that succeeded, which is all of this kind but the misfit.
    EXPECT_EQ(attached, std::ssize(HiddenMenuExtensionAttribute::FindExtensions(kKind)) - 1);
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("Hidden menu attach BuildInfo extension failed. Target: Test.Misfit")));
}

}  // namespace
}  // namespace dentwell::Zelq
