/*
 * Hands the framework's service calls on to the game's ads, its analytics and its application
 * record, so that framework code depends on the OnlineServices interface alone. The single object
 * holds no data of its own and is installed by a hook in the BeforeFirstScene phase.
 */
#include "framework/hosts/online_services.h"
#include "platform/core/hook.h"
#include "platform/device/device.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/application_info.h"

namespace dentwell {

namespace {

/// Lets the framework's transitions and buttons reach the ads, the analytics and the store.
class OnlineServicesLink final : public Zelq::OnlineServices {
    bool IsInterstitialReady() override { return AdsManager::IsInterstitialReady(); }
    void ShowInterstitial() override { AdsManager::ShowInterstitial(); }
    void SetBannerPosition(AdScreenPosition position) override { AdsManager::SetBannerPosition(position); }
    void SetBannerVisible(bool show) override { show ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner(); }
    void LogScreen(const std::string& name) override { AnalyticsManager::Log(AnalyticsEvents::LogScreen, name); }
    void ResetGameMode() override { AnalyticsManager::game_mode() = 0; }

    /// Only from a page that is this game's.
    std::string StoreTrackId() override {
        const ApplicationInfo* page = ApplicationInfo::GetCurrent();
        // The trackId goes out when the page's bundleId equals the device's identifier; with no
        // page, or with another application's, the result is an empty string.
        return page && page->bundleId == Device().identifier ? page->trackId : "";
    }
};

const Hook kInstall{Phase::BeforeFirstScene, "online services",
                    [] { Zelq::OnlineServices::Install(std::make_unique<OnlineServicesLink>()); }};

}  // namespace
}  // namespace dentwell
