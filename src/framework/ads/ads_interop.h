#pragma once

#include "framework/ads/ad_types.h"
#include "framework/events/safe_event.h"

/// What the framework knows of advertising, with no tie to the service that shows it.
namespace dentwell::Zelq::AdsInterop {

/// Gives the types to start with, from the player's stored choice.
AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum);

AdTypeFlags enabledAds();
/// Keeps the minimum types, drops the unsupported ones and stores the choice.
void SetEnabledAds(AdTypeFlags value);
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
AdTypeFlags& supportedAds();
AdTypeFlags& minimumAds();
/// More than the minimum is enabled, on a mobile device.
bool AllowAdditionalAd();

bool muteSounds();
void SetMuteSounds(bool mute);
SafeEvent<bool>& OnMuteSoundsChanged();

bool isFullscreenAdVisible();
/// Raises the event even when nothing has changed: a transition that waits for an ad which never came relies on it.
void SetFullscreenAdVisible(bool visible);
SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

bool& isChildrenAudience();

}  // namespace dentwell::Zelq::AdsInterop
