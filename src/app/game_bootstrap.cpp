#include "framework/hosts/service_registry.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Registers the game's services as the boot scene starts. A service comes after those that it asks the registry for.
class GameBootstrap : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("serviceContainer", serviceContainer); }

private:
    Ref<Services::ServiceContainer> serviceContainer;
};

const Registered<GameBootstrap> kTypes;

}  // namespace
}  // namespace dentwell
