/*
 * Builds store links, a numeric version and the cache path of icons from the platform, the device
 * and the settings. A link grows in steps, from the store prefix through the alias to the referrer
 * parameters, which are added on Android alone. An empty result at an early step is handed on
 * unchanged, so a caller needs to test just the final link.
 */
#include "framework/settings/const_settings.h"

#include "framework/hosts/online_services.h"
#include "framework/log/zelq_debug.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace dentwell::Zelq::ConstSettings {
namespace {

std::string StorePrefix() {
    switch (GetTargetPlatform()) {
        case RuntimePlatform::MacOS:
        case RuntimePlatform::Windows:
            return {};
        case RuntimePlatform::iOS:
            return ZelqSettings::settings().ios_store_prefix;
        default:
            return ZelqSettings::settings().android_store_prefix;
    }
}

}  // namespace

std::uint32_t GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    // The dots go with everything else that is no digit, so "1.10.0" gives 1100.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    const auto number = ParseInt(digits);
    // The range check comes before the cast, so a number above 4294967295 gives 1 and is not cut
    // to its low bits.
    return number && std::in_range<std::uint32_t>(*number) ? static_cast<std::uint32_t>(*number) : 1;
}

std::uint32_t GetVersionNumber() { return GetVersionNumber(Device().version); }

std::string GetApplicationAlias(RuntimePlatform platform) {
    return platform == RuntimePlatform::iOS ? OnlineServices::Current().StoreTrackId() : Device().identifier;
}

std::string GetMarketURL(std::string_view app_alias) {
    // An alias of a single character is turned away like an empty one.
    if (app_alias.size() < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    std::string prefix = StorePrefix();
    // Without a prefix the alias is left out too, so it never passes for a link by itself.
    return prefix.empty() ? prefix : prefix.append(app_alias);
}

std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign) {
    std::string link = GetMarketURL(app_alias);
    if (GetTargetPlatform() != RuntimePlatform::Android || link.empty() || utm_source.empty()) return link;
    // The leading & continues a query, so the Android prefix must already hold the question mark.
    // %3D and %26 are an encoded = and &, which keep all the utm parameters inside the one
    // referrer value: "a" and "b" give "&referrer=utm_source%3Da%26utm_medium%3Db". The arguments
    // are appended as they come.
    link.append("&referrer=utm_source%3D").append(utm_source);
    if (!utm_medium.empty()) link.append("%26utm_medium%3D").append(utm_medium);
    if (!utm_campaign.empty()) link.append("%26utm_campaign%3D").append(utm_campaign);
    return link;
}

std::string GetApplicationMarketURL() { return GetUTMLink(GetApplicationAlias(), "OpenSelf", "zelq_referral"); }

std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return std::nullopt;
    const auto folder = Files::DataFolder() / cacheIconsFolder;
    if (!TryLogged("Create storage icon", [&] { std::filesystem::create_directories(folder); })) return std::nullopt;
    // The name stops at the first slash, which would otherwise point into a subfolder: "123/name"
    // gives "123.png".
    return folder / fmt::format("{}.png", alias.substr(0, alias.find('/')));
}

}  // namespace dentwell::Zelq::ConstSettings
