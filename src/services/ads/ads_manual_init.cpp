#include "platform/prelude.h"
#include "services/ads/ads_manager.h"
#include "services/attribution/attribution_provider.h"

namespace dentwell {

namespace {

/// Starts the ads from the boot scene, and install attribution after them.
class AdsManualInit : public Component {
    void Awake() override {
        AdsManager::AddOnMediationInitialized(&OnMediationInitialized);
        AdsManager::AwakeManager();
    }

    /// Static, since the boot scene may be gone by then.
    static void OnMediationInitialized() {
        AdsManager::RemoveOnMediationInitialized(&OnMediationInitialized);
        AttributionProvider::InitAttribution();
    }
};

const Registered<AdsManualInit> kTypes;

}  // namespace
}  // namespace dentwell
