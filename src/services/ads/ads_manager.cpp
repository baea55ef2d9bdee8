/*
 * Creates the mediation manager and its banner, turns the service's callbacks into the game's
 * events, and starts interstitial and rewarded ads. Listeners that come before AwakeManager has
 * built a manager wait in the run's State and are handed over then. A fullscreen request passes
 * through ShowInternal, which raises a shared visible flag, and the closing or failing callback
 * lowers it. Where an ad cannot start, the same callbacks are queued for the next frame, so
 * callers still get an answer. Showing, hiding and placing the banner go through bannerLifecycle.
 */
#include "services/ads/ads_manager.h"

#include "framework/events/next_frame_call.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/enum_names.h"
#include "platform/outside/ad_mediation.h"
#include "platform/storage/preferences.h"
#include "services/ads/ads_log.h"
#include "services/ads/banner_lifecycle.h"

namespace dentwell::AdsManager {

namespace {

namespace AdsInterop = Zelq::AdsInterop;
using Zelq::NextFrameCall;
using Zelq::SafeEvent;

constexpr std::string_view kEnabledTypesKey = "typesadsavailable";
constexpr std::string_view kLastNetworkKeyPrefix = "LastActiveNetwork";

// The two once events belong to a single video and are emptied when it settles; the On events keep
// their listeners. current and bannerView stay empty until CreateManager succeeds.
struct State {
    Ref<MediationManager> current;
    Ref<MediationManager> promo;
    Ref<BannerView> bannerView;
    AdSize bannerSize = AdSize::NotChosen;
    SafeEvent<> startUpListeners;
    SafeEvent<> rewardedSuccessfulOnceEvent;
    SafeEvent<> rewardedFailOnceEvent;

    SafeEvent<bool> OnAdsEnabled;
    SafeEvent<> OnBannerShown, OnBannerHidden;
    SafeEvent<> OnInterstitialShown, OnInterstitialClosed;
    SafeEvent<> OnRewardedShown, OnRewardedComplete, OnRewardedClosed;
};

State& state() { return RunState<State>(); }

std::string LastNetworkKey(AdKind kind) { return std::string(kLastNetworkKeyPrefix) + EnumName(kind); }

/// The other list is dropped first, so that a callback may ask for the next video.
void SettleReward(bool earned) {
    (earned ? state().rewardedFailOnceEvent : state().rewardedSuccessfulOnceEvent).Clear();
    (earned ? state().rewardedSuccessfulOnceEvent : state().rewardedFailOnceEvent).InvokeAndClear();
}

void CallbackRewardCompleted() {
    AdsLog::Info("Callback Rewarded Ad Completed");
    SettleReward(true);
    OnRewardedComplete().Invoke();
}

void CallbackRewardFail(const std::string& error) {
    AdsLog::Warning("Rewarded Ad Failed to Show: " + error);
    // Lowered before the callbacks run, so that one of them can start another ad instead of
    // joining the one that failed.
    AdsInterop::SetFullscreenAdVisible(false);
    SettleReward(false);
    OnRewardedClosed().Invoke();
}

void CallbackRewardClosed() {
    AdsLog::Info("Callback Rewarded Ad Closed");
    ResetLastInterstitialTime();
    // Reports a failure for a video that closed without a reward. After a completion the fail list
    // has already been cleared.
    SettleReward(false);
    OnRewardedClosed().Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialClosed() {
    AdsLog::Info("Callback Interstitial Ad Closed");
    OnInterstitialClosed().Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialFail(const std::string& error) {
    AdsLog::Warning("Interstitial Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    OnInterstitialClosed().Invoke();
}

// Each format has its own key, so a banner does not overwrite the last interstitial;
// GetInfoLastActiveAd reads the same key.
void CallbackSaveImpression(const AdImpression& impression) {
    Preferences::SetString(LastNetworkKey(impression.format), NetworkInfo(impression));
}

void ApplyEnabledAds(AdTypeFlags flags) {
    AdsLog::Info("Call Enabled Ads Changed to " + EnumName(flags));
    current()->EnableAd(AdKind::Banner, HasFlags(flags, AdTypeFlags::Small));
    current()->EnableAd(AdKind::Interstitial, HasFlags(flags, AdTypeFlags::Interstitial));
    current()->EnableAd(AdKind::Rewarded, HasFlags(flags, AdTypeFlags::Rewarded));
    OnAdsEnabled().Invoke(AdsInterop::AllowAdditionalAd());
}

void ApplyMuteSounds(bool mute) {
    AdsLog::Info(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
    AdMediation::Get().settings.mutedAdSounds = mute;
}

/// A run in which the service offers no format at all must not be stored as the player's choice to have no ads.
AdTypeFlags ChooseAdTypes(AdTypeFlags supported) {
    // HasKey tells a stored 1 from the default of 1. The number is read before InitAndGetAd so
    // that it can be put back afterwards.
    const std::optional<int> stored =
        Preferences::HasKey(kEnabledTypesKey) ? std::optional(Preferences::GetInt(kEnabledTypesKey, 1)) : std::nullopt;
    const AdTypeFlags flags = AdsInterop::InitAndGetAd(supported, Zelq::ZelqSettings::settings().MinimumAds());
    if (supported == AdTypeFlags::None) {
        // Without an earlier number the key is deleted, so the next run still finds no choice
        // made.
        stored ? Preferences::SetInt(kEnabledTypesKey, *stored) : Preferences::DeleteKey(kEnabledTypesKey);
    }
    // Drops what the service does not offer: Small and Rewarded with a service that supports Small
    // alone leaves Small.
    return flags & supported;
}

// Hooks up the interstitial's end here because the second manager does not go through ListenTo. A
// failure is logged and gives an empty Ref.
Ref<MediationManager> StartManager(const AdMediation::ManagerRequest& request) {
    try {
        MediationManager& manager = AdMediation::Get().Initialize(request);
        manager.interstitial.OnFailedToShow.Add(&CallbackInterstitialFail);
        manager.interstitial.OnClosed.Add(&CallbackInterstitialClosed);
        return manager;
    } catch (const MediationUnsupported& error) {
        AdsLog::Error(error.what());
    } catch (const std::exception& error) {
        Zelq::ZelqDebugExtensions::Exception(AdsLog::kChannel, "Initialization", error);
    }
    return {};
}

void ListenTo(MediationManager& manager, BannerView& banner) {
    AdsInterop::OnEnabledAdsChanged().Add(&ApplyEnabledAds);
    AdsInterop::OnMuteSoundsChanged().Add(&ApplyMuteSounds);
    banner.events.OnImpression.Add([](const AdImpression& impression) {
        AdsLog::Info("Callback Banner Ad Shown");
        CallbackSaveImpression(impression);
    });
    banner.events.OnFailedToLoad.Add(
        [](const std::string& error) { AdsLog::Info("Callback Banner Ad Failed to Show with error: " + error); });
    manager.interstitial.OnImpression.Add(&CallbackSaveImpression);
    manager.rewarded.OnImpression.Add(&CallbackSaveImpression);
    manager.rewarded.OnFailedToShow.Add(&CallbackRewardFail);
    manager.rewarded.OnCompleted.Add(&CallbackRewardCompleted);
    manager.rewarded.OnClosed.Add(&CallbackRewardClosed);
}

void CreateManager() {
    AdMediation& service = AdMediation::Get();
    if (Zelq::ZelqSettings::settings().interstitial_ad_startup_delay) ResetLastInterstitialTime();
    service.settings.allowInterstitialsWhenVideoCostIsLower = true;
    AdSize& bannerSize = state().bannerSize;
    // A size already held in the run's state wins, then the preset's, then Banner. The exchange
    // leaves the preset at NotChosen.
    if (bannerSize == AdSize::NotChosen) bannerSize = std::exchange(service.preset.bannerSize, AdSize::NotChosen);
    if (bannerSize == AdSize::NotChosen) bannerSize = AdSize::Banner;

    const AdTypeFlags flags = ChooseAdTypes(static_cast<AdTypeFlags>(service.preset.allowedFormats));
    const bool denied = service.settings.userConsent == AdConsent::Denied;
    state().current =
        StartManager({.enabledFormats = static_cast<int>(flags),
                      .extras = {{"data_processing_options", "LDU"}, {"advertiser_tracking", denied ? "0" : "1"}}});
    // The waiting listeners stay in the list, and the next AwakeManager tries again because
    // current() is still empty.
    if (!current()) return;
    for (const Action& listener : state().startUpListeners.GetInvocationList()) current()->WhenInitialized(listener);
    state().startUpListeners.Clear();
    state().bannerView = current()->GetBannerView(bannerSize);
    ListenTo(*current(), *bannerView());

    if (service.settings.taggedAudience == AdAudience::Children) {
        AdsInterop::isChildrenAudience() = true;
    } else {
        current()->SetReturnToAppAdsEnabled(true);
    }
    bannerLifecycle().RestoreImpression();
    // The promo manager serves interstitials alone and needs a preset with two managers or more.
    // If it cannot start, promo() stays empty and the main one works on.
    if (HasFlags(flags, AdTypeFlags::Interstitial) && service.preset.managersCount >= 2) {
        state().promo = StartManager({.managerIndex = 1, .enabledFormats = FormatBit(AdKind::Interstitial)});
    }
}

}  // namespace

void AwakeManager() {
    Zelq::AwakeStatic::Done();
    Zelq::ZelqDebugExtensions::SetEnabled(AdsLog::kChannel, AdMediation::Get().settings.debugMode);
    if (!current()) CreateManager();
}

void AddOnMediationInitialized(const Action& listener) {
    // Before there is a manager the listener waits in startUpListeners, which CreateManager hands
    // over and empties.
    current() ? current()->WhenInitialized(listener) : state().startUpListeners.Add(listener);
}

void RemoveOnMediationInitialized(const Action& listener) { state().startUpListeners.Remove(listener); }

bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
bool IsAdsEnabled(AdTypeFlags types) { return HasFlags(AdsInterop::enabledAds(), types); }

bool IsAdReady(AdKind kind) {
    if (kind == AdKind::Banner) return bannerView() && bannerView()->IsReady();
    // With rewarded ads off, ShowInternal gives the reward without a video, so a request can go
    // ahead even with no manager.
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    return current() && current()->IsAdReady(kind);
}

bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }

// True means that the caller has nothing to make up for: an ad is on screen or the reward is
// queued. False means that nothing was started or queued, so the caller has to queue the ending
// itself.
bool ShowInternal(AdKind kind, Ref<MediationManager> manager) {
    if (kind != AdKind::Interstitial && kind != AdKind::Rewarded) return false;
    const std::string show = "Show " + EnumName(kind);
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsLog::Error(show + " failed: Fullscreen Ad already visible");
        // False would make the caller queue a closing or failing callback, which would lower the
        // flag while the other ad is still on screen.
        return true;
    }
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        // Completed must come first: it runs the success callbacks and clears the fail ones. The
        // other way round, the closing would report a failure. The frame's delay lets
        // TryShowRewardedVideoAd add its callbacks after this returns.
        NextFrameCall::Add(&CallbackRewardCompleted);
        NextFrameCall::Add(&CallbackRewardClosed);
        return true;
    }
    if (!manager) {
        AdsLog::Error(show + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsAdReady(kind)) {
        AdsLog::Info(show + " failed. Ad not ready.");
        return false;
    }
    // Raised before the event and the ad, so a listener that asks for another ad finds this one in
    // the way.
    AdsInterop::SetFullscreenAdVisible(true);
    (kind == AdKind::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
    AdsLog::Info("Call " + show);
    manager->ShowAd(kind);
    return true;
}

void ShowInterstitial() {
    // An interstitial that cannot start still reports its closing, so whatever waits for
    // OnInterstitialClosed goes on.
    if (!ShowInternal(AdKind::Interstitial, current())) NextFrameCall::Add(&CallbackInterstitialClosed);
}

void ShowRewardedAd(const Action& success, const Action& fail) { TryShowRewardedVideoAd(success, fail); }

bool TryShowRewardedVideoAd(const Action& successful, const Action& fail) {
    // Read before showing, which raises the flag itself and would make a new video look like a
    // joined one.
    const bool joins = AdsInterop::isFullscreenAdVisible();
    if (joins) AdsLog::Warning("Rewarded video ad already displayed, subscribed to current shown.");
    const bool playing = joins || ShowRewardedVideoAd();
    if (playing) state().rewardedSuccessfulOnceEvent.Add(successful);
    // Added even when nothing plays, because the failure queued for the next frame calls it.
    state().rewardedFailOnceEvent.Add(fail);
    return playing;
}

bool ShowRewardedVideoAd() {
    const bool shown = ShowInternal(AdKind::Rewarded, current());
    if (!shown) NextFrameCall::Add([] { CallbackRewardFail("Not ready"); });
    return shown;
}

bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
void ResetLastInterstitialTime() { AdMediation::Get().RestartInterstitialInterval(); }
std::string GetInfoLastActiveAd(AdKind kind) { return Preferences::GetString(LastNetworkKey(kind)); }

std::string NetworkInfo(const AdImpression& impression) {
    // Binds by position, so the names must follow the order of the fields. Network N with creative
    // 42 gives N(42), and without a creative N.
    const auto& [format, network, creativeId] = impression;
    return creativeId.empty() ? network : fmt::format("{}({})", network, creativeId);
}

bool GetBannerVisible() { return bannerLifecycle().IsVisible(); }
AdScreenPosition GetAdPos() { return bannerView() ? bannerView()->Position() : AdScreenPosition::BottomCenter; }
Vec2 GetBannerSizeInPX() { return bannerView() ? bannerView()->RectInPixels().size : Vec2(); }
void ShowSmallBanner() { bannerLifecycle().Show(); }
void HideSmallBanner() { bannerLifecycle().Hide(); }
void SetBannerPosition(AdScreenPosition position) { bannerLifecycle().SetPositionInternal(position); }
void RefreshSmallBannerForCurrentScene() { bannerLifecycle().RefreshForCurrentScene(); }

void SetBannerActiveInternal(bool active) {
    // Showing without a view does nothing and raises no event, while hiding still raises
    // OnBannerHidden. Listeners run before the view changes.
    if (active && !bannerView()) return;
    (active ? OnBannerShown() : OnBannerHidden()).Invoke();
    if (bannerView()) bannerView()->SetActive(active);
}

SafeEvent<bool>& OnAdsEnabled() { return state().OnAdsEnabled; }
SafeEvent<>& OnBannerShown() { return state().OnBannerShown; }
SafeEvent<>& OnBannerHidden() { return state().OnBannerHidden; }
SafeEvent<>& OnInterstitialShown() { return state().OnInterstitialShown; }
SafeEvent<>& OnInterstitialClosed() { return state().OnInterstitialClosed; }
SafeEvent<>& OnRewardedShown() { return state().OnRewardedShown; }
SafeEvent<>& OnRewardedComplete() { return state().OnRewardedComplete; }
SafeEvent<>& OnRewardedClosed() { return state().OnRewardedClosed; }

Ref<MediationManager> current() { return state().current; }
Ref<MediationManager> promo() { return state().promo; }
Ref<BannerView> bannerView() { return state().bannerView; }

}  // namespace dentwell::AdsManager
