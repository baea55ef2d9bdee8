// The menu's buttons that the remote configuration shows and hides.
#include <algorithm>

#include "framework/hosts/service_registry.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/menu/level_button.h"
#include "save/save_manager.h"
#include "services/remote_config/config_records.h"
#include "services/remote_config/remote_config_service.h"

namespace dentwell {

/// The remote list names these, spelt exactly so.
enum class LevelToDisableType {
    Arena,
    Train,
    Crash,
    LongSnadBoxTop,
    // The explicit 5 leaves the value 4 unused, since LongSnadBoxTop is 3. Those after it count on
    // from here, so BigTramplin is 6 and OceanCitySandBox is 11.
    ShortSandBox = 5,
    BigTramplin,
    Plane,
    DeadEndRun,
    War,
    War_Dome,
    OceanCitySandBox,
};

namespace {

/// Logs what is missing after `prefix` when there is none.
Ref<IRemoteConfigService> FindRemoteConfig(std::string_view prefix) {
    // The container and the service are checked in turn, so the log tells which of them is
    // missing. Either way the caller gets an empty reference and has to test it.
    const auto services = Services::ServiceContainer::Instance();
    if (!services) {
        Log::Error("{}ServiceContainer is not initialized. Cannot access services.", prefix);
        return {};
    }
    const auto config = services->Get<IRemoteConfigService>();
    if (!config) Log::Error("{}RemoteConfigService is not initialized. Cannot access remote configurations.", prefix);
    return config;
}

/// Puts the tutorial's button in the place of the city's until the tutorial has been played.
class DriftTutorialStarter : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("oceanCityButton", oceanCityButton);
        fields.Required("driftTutorialButton", driftTutorialButton);
    }

    // Sets both buttons from one flag, so that one of the two is shown and the other hidden.
    void SetTutorialActive(bool active) {
        driftTutorialButton->SetShown(active);
        oceanCityButton->SetShown(!active);
    }

private:
    // Asked again on each enabling, so a tutorial completed in the meantime gives way to the
    // city's button.
    void OnEnable() override { SetTutorialActive(IsTutorialDue()); }

    // True only when the remote flag is on and the save says the tutorial is not completed. If the
    // configuration or the save manager is missing the answer is false, and the city stays
    // reachable.
    static bool IsTutorialDue() {
        const auto config = FindRemoteConfig("");
        if (!config || !config->GetConfig<DriftTutorialEnableConfig>(RemoteConfigType::DriftTutorialEnable).IsEnabled) {
            return false;
        }
        // The container needs no second check here, because FindRemoteConfig returns a service
        // only when the container exists.
        const auto save = Services::ServiceContainer::Instance()->Get<SaveManager>();
        if (!save) Log::Error("SaveManager is not initialized. Cannot access save data.");
        return save && !save->DriftTutorialCompleted;
    }

    Ref<CanvasGroup> oceanCityButton;
    Ref<CanvasGroup> driftTutorialButton;
};

/// Shows its levels, even those authored inactive, unless one flag hides them all.
class RemoteConfigLevelsActivator : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("levelsActivatedByRemote", levelsActivatedByRemote); }

private:
    void Awake() override {
        constexpr std::string_view kPrefix = "RemoteConfig: RemoteConfigLevelsActivator ";
        const auto config = FindRemoteConfig(kPrefix);
        // Without a configuration the levels keep the state they were authored with.
        if (!config) return;
        const bool hide = config->GetConfig<LevelsDisableConfig>(RemoteConfigType::DisableFailLevels).DisableFailLevels;
        Log::Info("{}Remote config loaded DisableFailLevels - {}", kPrefix, hide ? "True" : "False");
        // The flag is worded as a disabling one, hence the negation: true switches every listed
        // level off, and false switches every one on.
        for (const Ref<LevelButton>& level : levelsActivatedByRemote) level->gameObject().SetActive(!hide);
    }

    std::vector<Ref<LevelButton>> levelsActivatedByRemote;
};

struct CustomLevelData {
    LevelToDisableType LevelType = LevelToDisableType::Arena;
    // Optional, so an entry may name a level that has no button here; Awake then passes over it.
    Ref<GameObject> LevelButton;

    void Describe(Fields& fields) {
        fields.Required("LevelType", LevelType);
        fields.Optional("LevelButton", LevelButton);
    }
};

/// Hides the levels that the remote list names. It never shows one.
class RemoteCustomLevelsActivator : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("customLevels", customLevels); }

private:
    // Runs once, when the component wakes. Without a configuration nothing is hidden.
    void Awake() override {
        const auto config =
            RemoteConfigHelper::GetConfig<CustomLevelsDisableConfig>(RemoteConfigType::DisableCustomLevels);
        if (!config) return;
        for (const std::string& name : config->LevelsToDisable) {
            // The match is on the enumerator's exact name, so the remote list has to say
            // LongSnadBoxTop as it is spelt here, and renaming an enumerator would break its
            // match. A name with no entry is skipped without a log. When two entries share a type,
            // only the first is hidden.
            const auto level = std::ranges::find(customLevels, name,
                                                 [](const CustomLevelData& each) { return EnumName(each.LevelType); });
            if (level != customLevels.end() && level->LevelButton) level->LevelButton->SetActive(false);
        }
    }

    std::vector<CustomLevelData> customLevels;
};

const Registered<DriftTutorialStarter, RemoteConfigLevelsActivator, RemoteCustomLevelsActivator> kTypes;

}  // namespace
}  // namespace dentwell
