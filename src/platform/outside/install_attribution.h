#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/callback.h"

namespace dentwell {

enum class AppStoreType { unspecified, googleplay, amazon, other };

using AttributionRecord = std::map<std::string, std::string>;

/// The client of the service that knows where an installation came from.
class AttributionClient {
public:
    static AttributionClient& ForKey(const std::string& key);
    virtual ~AttributionClient() = default;

    virtual void SetAppStoreType(AppStoreType store) = 0;
    virtual void OptIn() = 0;
    /// Follows the player's consent, and tells whether that was to opt in.
    virtual bool OptInOutUsingConsent() = 0;
    virtual void Connect() = 0;
    /// Answers later, perhaps several times with an empty record before the real one.
    virtual void RequestAttributionInfo(Callback<const AttributionRecord&> answer) = 0;
    virtual void ReportMediationImpression(std::string_view json) = 0;
};

}  // namespace dentwell
