/*
 * Chooses between two ready-made arena borders when the scene starts. Start asks ReadConfig for
 * the remote setting and either applies it or, when there is none, lets Fallback put up the large
 * border.
 */
#include "framework/hosts/service_registry.h"
#include "platform/core/enum_names.h"
#include "platform/prelude.h"
#include "services/remote_config/remote_config_service.h"

namespace dentwell {
namespace {

/// Walls the arena in at the size that the remote configuration asks for, as the scene starts.
class WarWorldManager : public Component {
    void Describe(Fields& fields) override {
        fields.Required("largeWorldBorder", largeWorldBorder);
        fields.Required("smallWorldBorder", smallWorldBorder);
    }

    void Start() override {
        const auto config = ReadConfig();
        if (!config) return Fallback();
        Log::Info("WarWorldManager: remote config loaded worldType - {}", EnumName(config->WorldSizeType));
        // Both borders are set from the same value, so Small shows one and hides the other
        // whatever state the scene left them in. A value that is neither Small nor Large hides
        // both.
        smallWorldBorder->SetActive(config->WorldSizeType == WarWorldType::Small);
        largeWorldBorder->SetActive(config->WorldSizeType == WarWorldType::Large);
    }

    // A missing container and a missing service each log their own error, and both end as an empty
    // result, so Start needs a single test for every failure.
    static std::optional<WarWorldSizeConfig> ReadConfig() {
        const Ref<Services::ServiceContainer> registry = Services::ServiceContainer::Instance();
        if (!registry) {
            Log::Error("WarWorldManager:  ServiceContainer is not initialized. Cannot access services.");
            return std::nullopt;
        }
        const Ref<IRemoteConfigService> remote = registry->Get<IRemoteConfigService>();
        if (!remote) {
            Log::Error("WarWorldManager: RemoteConfigService is not initialized. Cannot access remote configurations.");
            return std::nullopt;
        }
        return remote->GetConfig<WarWorldSizeConfig>(RemoteConfigType::WarWorldSize);
    }

    void Fallback() {
        largeWorldBorder->SetActive(true);
        smallWorldBorder->SetActive(false);
        Log::Info("WarWorldManager: remote config not loaded worldType - default is large");
    }

    Ref<GameObject> largeWorldBorder;
    Ref<GameObject> smallWorldBorder;
};

const Registered<WarWorldManager> kTypes;

}  // namespace
}  // namespace dentwell
