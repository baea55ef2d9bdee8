#include "framework/hosts/service_registry.h"
#include "platform/prelude.h"
#include "player/catalogue/global_data.h"
#include "save/save_manager.h"
#include "services/remote_config/remote_config_service.h"

namespace dentwell {
namespace {

/// Registers the game's services as the boot scene starts. A service comes after those that it asks the registry for.
class GameBootstrap : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("serviceContainer", serviceContainer);
        fields.Required("globalDataInitializer", globalDataInitializer);
    }

private:
    void Start() override {
        serviceContainer->Register<SaveManager>(SaveManager::instance());

        const auto remoteConfig = std::make_shared<RemoteConfigService>(serviceContainer->Get<SaveManager>());
        remoteConfig->Initialize();
        serviceContainer->Register<IRemoteConfigService>(std::shared_ptr<IRemoteConfigService>(remoteConfig));

        serviceContainer->Register<IGlobalDataService>(globalDataInitializer->Initialize());
    }

    Ref<Services::ServiceContainer> serviceContainer;
    Ref<GlobalDataInitializer> globalDataInitializer;
};

const Registered<GameBootstrap> kTypes;

}  // namespace
}  // namespace dentwell
