#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/hosts/service_registry.h"
#include "platform/content/fields.h"
#include "save/saved_enums.h"
#include "services/remote_config/config_records.h"

namespace dentwell {

class SaveManager;

class IRemoteConfigService : public IService {
public:
    virtual void Initialize() = 0;

    /// The last accepted remote value, else the default. A field of the wrong type keeps its default.
    template <class T>
    T GetConfig(RemoteConfigType type) const {
        T record;
        ReadField(GetConfigData(type), record, {.lenient = true});
        return record;
    }

private:
    virtual Node GetConfigData(RemoteConfigType type) const = 0;
};

/// Keeps the remote values that have their default's shape in the save, where they hold offline too.
class RemoteConfigService : public IRemoteConfigService, public Tracked {
public:
    explicit RemoteConfigService(Ref<SaveManager> saveManager) : _saveManager(saveManager) {}

    void Initialize() override;
    void RegisterDefaultConfigs();
    /// Returns at once. What arrives applies from the next read.
    void FetchRemoteConfig();

private:
    Node GetConfigData(RemoteConfigType type) const override;
    void DoneRemoteRefresh();

    Ref<SaveManager> _saveManager;
    std::map<RemoteConfigType, std::string> _defaultRemoteConfigs;
};

namespace RemoteConfigHelper {

/// The registered service; when there is none, logs an error that names the caller.
Ref<IRemoteConfigService> FindService(std::string_view caller);

template <class T>
std::optional<T> GetConfig(RemoteConfigType type, std::string_view caller = {}) {
    const Ref<IRemoteConfigService> service = FindService(caller);
    return service ? std::optional(service->GetConfig<T>(type)) : std::nullopt;
}

}  // namespace RemoteConfigHelper
}  // namespace dentwell
