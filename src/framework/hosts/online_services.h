#pragma once

#include <memory>
#include <string>

#include "framework/ads/ad_types.h"

namespace dentwell::Zelq {

/// The few things the framework asks of the ads, the analytics and the store, which stand above it.
/// Until they install their own, there are no ads and nothing is reported.
class OnlineServices {
public:
    static OnlineServices& Current();
    static void Install(std::unique_ptr<OnlineServices> services);

    virtual ~OnlineServices() = default;

    virtual bool IsInterstitialReady() { return false; }
    virtual void ShowInterstitial() {}
    virtual void SetBannerPosition(AdScreenPosition) {}
    virtual void SetBannerVisible(bool) {}
    virtual void LogScreen(const std::string& /*name*/) {}
    virtual void ResetGameMode() {}
    /// The store's number for this game where it has one, else empty.
    virtual std::string StoreTrackId() { return {}; }
};

}  // namespace dentwell::Zelq
