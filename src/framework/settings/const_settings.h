#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/settings/runtime_platform.h"

/// Versions and store links.
namespace dentwell::Zelq::ConstSettings {

inline constexpr std::string_view version = "7.11.0";
inline constexpr std::string_view cacheIconsFolder = "ZelqPromo";

/// The digits of a version as one number: "1.2.3" is 123. It is 1 when they make none.
std::uint32_t GetVersionNumber(std::string_view version_str);
std::uint32_t GetVersionNumber();

/// What the platform's store calls this game.
std::string GetApplicationAlias(RuntimePlatform platform = GetTargetPlatform());
/// Empty on a desktop, and while the settings name no store.
std::string GetMarketURL(std::string_view app_alias);
std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium = {},
                       std::string_view utm_campaign = {});
std::string GetApplicationMarketURL();

/// Makes the folder when it is missing.
std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias);

}  // namespace dentwell::Zelq::ConstSettings
