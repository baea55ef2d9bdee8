/*
 * Keeps one JSON text for a key: a valid text replaces the key's earlier one or starts a new
 * entry.
 */
#include "save/remote_config_saved_data.h"

#include <algorithm>

#include "save/json_validator.h"

namespace dentwell {

std::optional<std::string> RemoteConfigSavedData::TryGet(RemoteConfigType type) const {
    const auto found = std::ranges::find(savedParams, type, &RemoteConfigParam::configType);
    return found == savedParams.end() ? std::nullopt : std::optional(found->jsonData);
}

void RemoteConfigSavedData::AddOrUpdate(RemoteConfigType type, const std::string& json) {
    // Leaving before the search keeps the last accepted value when a broken one arrives.
    if (!JsonValidator::IsValidJson(json)) return;
    const auto found = std::ranges::find(savedParams, type, &RemoteConfigParam::configType);
    if (found != savedParams.end()) {
        found->jsonData = json;
    } else {
        savedParams.push_back({type, json});
    }
}

}  // namespace dentwell
