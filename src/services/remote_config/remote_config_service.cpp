/*
 * Keeps game switches in the save so that the last good remote value outlives the run. Initialize
 * writes each record's defaults as JSON, then starts a fetch; when that succeeds,
 * DoneRemoteRefresh copies acceptable values into the save. Reads go to the save and never to the
 * remote values, and fall back to the default JSON. The table of defaults is thus the list of
 * known types, the pattern for checking and the last resort.
 */
#include "services/remote_config/remote_config_service.h"

#include "framework/log/zelq_debug.h"
#include "platform/core/log.h"
#include "platform/outside/remote_values.h"
#include "save/json_validator.h"
#include "save/save_manager.h"

namespace dentwell {

namespace {

template <class Record>
std::string DefaultJson() {
    return WriteField(Record{}).ToJson();
}

// Validity is tested first, so the schema check only sees text that parses.
bool IsAcceptable(std::string_view defaultJson, std::string_view json) {
    return JsonValidator::IsValidJson(json) && JsonValidator::HasMatchingSchema(defaultJson, json);
}

}  // namespace

void RemoteConfigService::Initialize() {
    // The defaults come first: DoneRemoteRefresh walks that table, and with an empty one it would
    // store nothing.
    RegisterDefaultConfigs();
    FetchRemoteConfig();
}

void RemoteConfigService::RegisterDefaultConfigs() {
    using enum RemoteConfigType;
    _defaultRemoteConfigs = {
        {DriftTutorialEnable, DefaultJson<DriftTutorialEnableConfig>()},
        {DamageFactor, DefaultJson<DamageFactorConfig>()},
        {WarWorldSize, DefaultJson<WarWorldSizeConfig>()},
        {CarDeformMultiplier, DefaultJson<DeformMultiplierConfig>()},
        {BotsSpawnCount, DefaultJson<BotsSpawnCountConfig>()},
        {DisableFailLevels, DefaultJson<LevelsDisableConfig>()},
        {DisableCustomLevels, DefaultJson<CustomLevelsDisableConfig>()},
    };
}

void RemoteConfigService::FetchRemoteConfig() {
    Log::Info("RemoteConfig: IMMEDIATE REFRESH INTERVAL = 0.");
    Zelq::TryLogged("RemoteConfig", [] { RemoteValues::Get().SetFetchSettings(0, 0); });
    const auto onFetched = [this](const std::optional<std::string>& failure) {
        // A failed fetch leaves the save alone, so values accepted in earlier runs stay in force.
        if (failure) return Log::Error("RemoteConfig: Failed to fetch remote config. {}", *failure);
        Log::Info("RemoteConfig: Remote config fetched and activated.");
        DoneRemoteRefresh();
    };
    Zelq::TryLogged("RemoteConfig", [&] { RemoteValues::Get().FetchAndActivate({this, onFetched}); });
}

void RemoteConfigService::DoneRemoteRefresh() {
    RemoteConfigSavedData& saved = _saveManager->RemoteConfigSavedData;
    for (const auto& [type, defaultJson] : _defaultRemoteConfigs) {
        // The remote key is the enumerator's own name, so renaming an enumerator also changes the
        // key that is asked for.
        const std::string json = RemoteValues::Get().GetString(EnumName(type));
        // A value of the wrong shape is skipped and the one saved before it stays. One that is
        // already saved is skipped too, which spares a write.
        if (!IsAcceptable(defaultJson, json) || saved.IsJSONPresentInSave(type, json)) continue;
        saved.AddOrUpdate(type, json);
        _saveManager->Save();
    }
}

Node RemoteConfigService::GetConfigData(RemoteConfigType type) const {
    const auto fallback = _defaultRemoteConfigs.find(type);
    // A type missing from the table throws, so a new enumerator needs its line in
    // RegisterDefaultConfigs.
    if (fallback == _defaultRemoteConfigs.end()) throw Error("There is no remote configuration {}", EnumName(type));
    const std::string saved = _saveManager->RemoteConfigSavedData.TryGet(type).value_or("");
    // Checked again on reading, since a saved value may have been accepted against a different
    // default shape.
    return Node::FromJson(IsAcceptable(fallback->second, saved) ? saved : fallback->second);
}

// Returns an empty reference in both failing cases, with a different message for each.
// RemoteConfigHelper::GetConfig turns that into nullopt.
Ref<IRemoteConfigService> RemoteConfigHelper::FindService(std::string_view caller) {
    const Ref<Services::ServiceContainer> registry = Services::ServiceContainer::Instance();
    if (!registry) {
        Log::Error("RemoteConfig {}: ServiceContainer is not initialized. Cannot access services.", caller);
        return {};
    }
    const Ref<IRemoteConfigService> service = registry->Get<IRemoteConfigService>();
    if (!service) {
        Log::Error("RemoteConfig {}: RemoteConfigService is not initialized. Cannot access remote configurations.",
                   caller);
    }
    return service;
}

}  // namespace dentwell
