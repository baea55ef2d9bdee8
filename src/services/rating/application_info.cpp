/*
 * Turns a store page's JSON into an ApplicationInfo and finds the record for the running game.
 * GetCurrent tries the cache file first and then the resource of the target platform; both texts
 * go through Parse, and the record found stays in run state for later calls.
 */
#include "services/rating/application_info.h"

#include "framework/log/zelq_debug.h"
#include "platform/content/content_files.h"
#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace dentwell {

namespace {

std::optional<ApplicationInfo>& current() { return RunState<std::optional<ApplicationInfo>>(); }

std::filesystem::path CacheFile() { return Files::CacheFolder() / fmt::format("{}.json", ApplicationInfo::fileName); }

/// Nothing for an empty text or a null; a page may carry members that the record does not know.
std::optional<ApplicationInfo> Parse(std::string_view json) {
    if (Trim(json).empty()) return std::nullopt;
    const Node page = Node::FromJson(json);
    if (page.IsNull()) return std::nullopt;
    // Valid JSON that is no object, such as [] or 5, throws, so it is not mistaken for an absent
    // page.
    if (!page.IsMap()) throw Error("A store page is no JSON object");
    ApplicationInfo info;
    ReadField(page, info, {.lenient = true});
    return info;
}

}  // namespace

void ApplicationInfo::Describe(Fields& fields) {
    fields.Optional("artworkUrl100", artworkUrl100);
    fields.Optional("ipadScreenshotUrls", ipadScreenshotUrls);
    fields.Optional("trackName", trackName);
    fields.Optional("description", description);
    fields.Optional("trackId", trackId);
    fields.Optional("artistId", artistId);
    fields.Optional("version", version);
    fields.Optional("bundleId", bundleId);
    fields.Optional("updateDisabled", updateDisabled);
}

// The pointer leads into the record held in run state, so the caller does not own it. An empty
// result is not remembered: while neither source gives a record, each call reads them again.
const ApplicationInfo* ApplicationInfo::GetCurrent() {
    if (!current()) {
        Zelq::TryLogged("Read AppStore Info from Cache", [] {
            if (const std::optional<std::string> text = Files::Read(CacheFile())) current() = Parse(*text);
        });
    }
    // Also reached when the cache file exists but is blank or null, since Parse then leaves
    // current() empty.
    if (!current()) current() = GetCurrentFromResources(Zelq::GetTargetPlatform());
    return current() ? &*current() : nullptr;
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Zelq::RuntimePlatform platform) {
    using Zelq::RuntimePlatform;
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::iOS) return std::nullopt;
    const std::string resource = platform == RuntimePlatform::iOS ? "iOSAppStoreInfo" : "AndroidAppStoreInfo";
    std::optional<ApplicationInfo> info;
    Zelq::TryLogged("Read AppStore Info from Resources", [&] {
        if (const std::optional<std::string> text = Content::ReadFile(resource + ".json")) info = Parse(*text);
    });
    return info;
}

}  // namespace dentwell
