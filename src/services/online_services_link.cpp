#include "framework/hosts/online_services.h"
#include "platform/core/hook.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace dentwell {

namespace {

/// Lets the framework's transitions and buttons reach the ads and the analytics.
class OnlineServicesLink final : public Zelq::OnlineServices {
    bool IsInterstitialReady() override { return AdsManager::IsInterstitialReady(); }
    void ShowInterstitial() override { AdsManager::ShowInterstitial(); }
    void SetBannerPosition(AdScreenPosition position) override { AdsManager::SetBannerPosition(position); }
    void SetBannerVisible(bool show) override { show ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner(); }
    void LogScreen(const std::string& name) override { AnalyticsManager::Log(AnalyticsEvents::LogScreen, name); }
    void ResetGameMode() override { AnalyticsManager::game_mode() = 0; }
};

const Hook kInstall{Phase::BeforeFirstScene, "online services",
                    [] { Zelq::OnlineServices::Install(std::make_unique<OnlineServicesLink>()); }};

}  // namespace
}  // namespace dentwell
