#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/runtime_platform.h"

namespace dentwell {

class Fields;

/// What a store's page says of an application, under the names that the store's own lookup answers with.
struct ApplicationInfo {
    static constexpr std::string_view fileName = "AppStoreInfo";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;  // the store's number for the application
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    void Describe(Fields& fields);

    /// This game's page as last kept in the cache, else as shipped with the game. Null when neither holds one.
    static const ApplicationInfo* GetCurrent();
    /// The record shipped for that platform's store; nothing for a platform without one.
    static std::optional<ApplicationInfo> GetCurrentFromResources(Zelq::RuntimePlatform platform);
};

}  // namespace dentwell
