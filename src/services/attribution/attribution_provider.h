#pragma once

#include <string>
#include <string_view>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/outside/install_attribution.h"

namespace dentwell {

/// content/AttributionSettings.yaml.
class AttributionSettings : public Resource {
public:
    void Describe(Fields& fields) override;

    std::string androidKey;
    std::string iOSKey;
    bool limitTracking = false;  // follow the player's consent instead of opting in
    bool sendAttributionInfo = false;
    bool sendInstallerName = false;
    AppStoreType appStoreType = AppStoreType::googleplay;
};

/// Tells the attribution service of this installation, and mirrors its answer into the event analytics.
namespace AttributionProvider {

inline constexpr std::string_view Version = "1.0.0";
inline constexpr std::string_view OrganicKey = "OrganicUser";

/// Once a run. A failure is logged and reported as a stage.
void InitAttribution();
/// Empty when the file is missing.
Asset<AttributionSettings> Settings();
/// True until a record has said otherwise.
bool IsOrganicUser();
/// In this run.
bool IsAttributionInfoRecieved();

/// Raised once, and then emptied.
Event<>& OnInitialized();
Event<const AttributionRecord&>& OnAttributionInfoRecieved();

}  // namespace AttributionProvider
}  // namespace dentwell
