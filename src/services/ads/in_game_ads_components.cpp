/*
 * Connects the scenery ads of the in-game ad service to the rest of the game. Either InGameAdsInit
 * or InGameAdsStarter leads to StartInGameAds, which passes on the player's consent and then
 * initializes the service. The other components work on the placements and on the service's
 * events: one switches placements by device memory, one sets at each press whether they take
 * clicks, and one forwards the revenue of impressions. They share no state with each other beyond
 * the InGameAdService singleton.
 */
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/outside/ad_mediation.h"
#include "platform/outside/event_analytics.h"
#include "platform/outside/in_game_ads.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "services/ads/ads_manager.h"
#include "services/attribution/attribution_provider.h"

// The game's side of the ads that stand in the scenery.
namespace dentwell {

namespace {

using Placements = std::vector<Ref<InGameAdPlacement>>;

void StartInGameAds() {
    // The consent is read from the mediation's settings at the moment of the call, so an answer
    // given later does not reach the service through here.
    const AdConsent consent = AdMediation::Get().settings.userConsent;
    // NotGiven is not the same as a refusal: the service is then told nothing, whereas a refusal
    // is passed on as false. This comes before Initialize so that the service starts with the
    // answer already set.
    if (consent != AdConsent::NotGiven) InGameAdService::Get().SetUserConsent(consent == AdConsent::Accepted);
    InGameAdService::Get().Initialize();
    Log::Info("In-game ads initialized");
}

/// Starts the service after the mediation, for players who have ads. Its handlers outlive its scene.
class InGameAdsInit : public Component {
    void Start() override { AdsManager::AddOnMediationInitialized(&OnMediationInitialized); }

    // Static, because it may be called after the component that registered it is gone; it must not
    // use members.
    static void OnMediationInitialized() {
        // Asked when the mediation reports, not in Start. A player without ads gets neither the
        // service nor the handler below.
        if (!AdsManager::IsAdsEnabled()) return;
        AdsManager::OnAdsEnabled().Add(&StopWithAds);
        StartInGameAds();
    }

    // Works in one direction only: false terminates the service, while true does nothing and does
    // not start it again.
    static void StopWithAds(bool enabled) {
        if (!enabled) InGameAdService::Get().Terminate();
    }
};

/// Starts the service without waiting for the mediation.
class InGameAdsStarter : public Component {
    static constexpr float kDelay = 0.3f;  // seconds

    void Start() override { StartRoutine(StartSoon()); }

    // Unlike InGameAdsInit, this path neither asks IsAdsEnabled nor subscribes StopWithAds.
    static Routine StartSoon() {
        co_await Seconds(kDelay);
        StartInGameAds();
    }
};

/// Keeps a tap on a control from opening an ad that lies behind it, among the placements below this object.
class InGameAdsHolder : public Component {
    void Start() override {
        InGameAdService::Get().camera = Camera::Main();
        // Collected once, so placements added below this object later are not governed by it.
        inGameAdsPlacements = GetComponentsInChildren<InGameAdPlacement>();
    }

    void Update() override {
        // Only the start of a press is examined, for the mouse and for touches alike. The outcome
        // stays on the placements until the next press, so dragging or releasing changes nothing.
        if (Input::GetMouseButtonDown()) AllowClicksUnlessOverUi(Input::MousePosition());
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) AllowClicksUnlessOverUi(touch.position);
        }
    }

    void AllowClicksUnlessOverUi(Vec2 pointer) {
        const bool overUi = EventSystem::IsPointerOverUi(pointer);
        for (const auto& placement : inGameAdsPlacements) {
            // Empty entries are passed over, because the list is not rebuilt after Start.
            if (placement) placement->clickInteraction = !overUi;
        }
    }

    Placements inGameAdsPlacements;
};

/// Chooses the placements that the device has memory for.
class InGameAdsActivator : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("OnlyHighEndDeviceBanners", OnlyHighEndDeviceBanners);
        fields.Optional("OnlyLowEndDeviceBanners", OnlyLowEndDeviceBanners);
    }

private:
    static constexpr int lowEndDeviceMaxMemoryThreshold = 5000;   // megabytes
    static constexpr int highEndDeviceMinMemoryThreshold = 7000;  // megabytes

    // With 8000 MB the high-end placements are on and the low-end ones off. With 6000 MB it is the
    // reverse, and this object stays active. With 4000 MB the choice is the same as for 6000, but
    // this object is switched off too, along with whatever lies below it. Both limits are
    // inclusive: exactly 5000 switches the object off, and exactly 7000 counts as high-end.
    void Awake() override {
        if (Device().memoryMb <= lowEndDeviceMaxMemoryThreshold) gameObject().SetActive(false);
        const bool highEnd = Device().memoryMb >= highEndDeviceMinMemoryThreshold;
        for (const auto& placement : OnlyHighEndDeviceBanners) placement->gameObject().SetActive(highEnd);
        for (const auto& placement : OnlyLowEndDeviceBanners) placement->gameObject().SetActive(!highEnd);
    }

    // Entries of both lists are dereferenced in Awake without a check, so each one must be filled.
    Placements OnlyHighEndDeviceBanners;
    Placements OnlyLowEndDeviceBanners;
};

/// Reports what each impression earned to the event analytics and to install attribution.
class InGameAdsILRD : public Component {
    static constexpr const char* kNetworkName = "InGameAds";
    static constexpr double kImpressionsPerPrice = 1000;

    // Both handlers are registered under this object, which is what lets OnDestroy remove them
    // with one call.
    void Start() override {
        InGameAdService::Get().OnImpression.Add(this, &InGameAdsILRD::ReportToAnalytics);
        InGameAdService::Get().OnImpression.Add(this, &InGameAdsILRD::ReportToAttribution);
    }

    // The service is not owned by this component, so handlers left behind would be called on a
    // destroyed object.
    void OnDestroy() override { InGameAdService::Get().OnImpression.RemoveAll(this); }

    void ReportToAnalytics(const InGameAdImpression& impression) {
        const std::vector<EventParameter> parameters{
            {"ad_platform", "Mediation"}, {"ad_source", kNetworkName},       {"ad_unit_name", impression.placementId},
            {"ad_format", "Banner"},      {"currency", impression.currency}, {"value", impression.netRevenue},
        };
        EventAnalytics::Get().LogEvent("ad_impression", parameters);
    }

    void ReportToAttribution(const InGameAdImpression& impression) {
        const Asset<AttributionSettings> settings = AttributionProvider::Settings();
        // Without attribution settings only this report is dropped; ReportToAnalytics is a
        // separate handler and still runs.
        if (!settings) return;
        const Node impressionRevenueData = Node::Map({
            {"revenue", impression.netRevenue * kImpressionsPerPrice},
            {"ad_revenue_currency", "USD"},
            {"network_name", kNetworkName},
            {"ad_unit_id", impression.placementId},
            {"format", "banner"},
            {"creative_id", ""},
            {"revenue_precision", "none"},
        });
        AttributionClient::ForKey(settings->androidKey).ReportMediationImpression(impressionRevenueData.ToJson());
    }
};

const Registered<InGameAdsInit, InGameAdsStarter, InGameAdsHolder, InGameAdsActivator, InGameAdsILRD> kTypes;

}  // namespace
}  // namespace dentwell
