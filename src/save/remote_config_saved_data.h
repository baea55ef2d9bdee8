#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/saved_enums.h"

namespace dentwell {

struct RemoteConfigParam {
    RemoteConfigType configType = RemoteConfigType::None;
    std::string jsonData;

    bool operator==(const RemoteConfigParam&) const = default;
};

/// The last accepted remote value of each key, so that it holds offline too.
struct RemoteConfigSavedData {
    std::vector<RemoteConfigParam> savedParams;

    std::optional<std::string> TryGet(RemoteConfigType type) const;
    /// Ignores a text that is not JSON.
    void AddOrUpdate(RemoteConfigType type, const std::string& json);
    bool IsJSONPresentInSave(RemoteConfigType type, std::string_view json) const { return TryGet(type) == json; }
    bool operator==(const RemoteConfigSavedData&) const = default;
};

}  // namespace dentwell
