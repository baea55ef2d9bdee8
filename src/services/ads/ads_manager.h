#pragma once

#include <string>

#include "framework/ads/ads_interop.h"
#include "framework/events/safe_event.h"
#include "platform/core/maths.h"
#include "platform/outside/ad_types.h"

namespace dentwell {

class BannerView;
class MediationManager;

/// The one door to advertising. Whether a full-screen ad is showing is told by `AdsInterop`.
namespace AdsManager {

/// Starts the mediation service. Until then no ad is ready and every request fails.
void AwakeManager();
/// The listener is called once the service has finished starting, even if it already has.
void AddOnMediationInitialized(const Action& listener);
void RemoveOnMediationInitialized(const Action& listener);

bool IsAdsEnabled();
bool IsAdsEnabled(AdTypeFlags types);
/// While rewarded videos are switched off they count as ready, and pay without playing.
bool IsAdReady(AdKind kind);
bool IsInterstitialReady();

/// Ends in `OnInterstitialClosed`, also when nothing could be shown, unless a full-screen ad is already up.
void ShowInterstitial();
/// Calls exactly one of the two, once, and never inside this call. Give them an owner (`{this, &Car::Repair}`):
/// the video may outlast the scene.
void ShowRewardedAd(const Action& success, const Action& fail = {});
/// The same, telling whether a video is playing for it.
bool TryShowRewardedVideoAd(const Action& successful, const Action& fail);
/// Without callbacks: the outcome is in the events below.
bool ShowRewardedVideoAd();
bool IsDisplayedRewardedVideo();
void ResetLastInterstitialTime();
/// The network, and the creative, of the last impression of that kind; empty when there was none.
std::string GetInfoLastActiveAd(AdKind kind);

bool GetBannerVisible();
AdScreenPosition GetAdPos();
Vec2 GetBannerSizeInPX();
/// These three override the banner's rules until the scene ends.
void ShowSmallBanner();
void HideSmallBanner();
void SetBannerPosition(AdScreenPosition position);
void RefreshSmallBannerForCurrentScene();

Zelq::SafeEvent<bool>& OnAdsEnabled();
Zelq::SafeEvent<>& OnBannerShown();
Zelq::SafeEvent<>& OnBannerHidden();
Zelq::SafeEvent<>& OnInterstitialShown();
Zelq::SafeEvent<>& OnInterstitialClosed();
Zelq::SafeEvent<>& OnRewardedShown();
Zelq::SafeEvent<>& OnRewardedComplete();
Zelq::SafeEvent<>& OnRewardedClosed();

// For the offers, the banner's rules and the hidden menu.

/// All three are empty until the service has been started. `promo` serves interstitials only, and may never exist.
Ref<MediationManager> current();
Ref<MediationManager> promo();
Ref<BannerView> bannerView();
/// False when nothing is showing and no callback will follow.
bool ShowInternal(AdKind kind, Ref<MediationManager> manager);
void SetBannerActiveInternal(bool active);
/// As "network" or "network(creative)".
std::string NetworkInfo(const AdImpression& impression);

}  // namespace AdsManager
}  // namespace dentwell
