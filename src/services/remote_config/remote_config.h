#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/node.h"

/// Remote values by key, updated once a run and never kept in the save. The game's own switches are records:
/// see remote_config_service.h.
namespace dentwell::Zelq::RemoteConfig {

// A value that cannot be had gives the fallback, or throws when `throwOnNotFound`.
std::string GetString(std::string_view key, const std::string& fallback = {}, bool throwOnNotFound = false);
int GetInt(std::string_view key, int fallback = 0, bool throwOnNotFound = false);
bool GetBool(std::string_view key, bool fallback = false, bool throwOnNotFound = false);
Node GetDictionary(std::string_view key, const Node& fallback = {}, bool throwOnNotFound = false);

/// Calls back once this run's update has ended, well or badly; at once if it already has.
void Update(const Action& callback);
bool IsUpdated();
/// Has the next transition stay dark until then.
void UpdateWhileSceneLoading();

}  // namespace dentwell::Zelq::RemoteConfig
