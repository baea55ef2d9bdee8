/*
 * The first registry to wake claims the instance slot, and lookups then go by the exact type a
 * service was registered under, not by its base or derived types.
 */
#include "framework/hosts/service_registry.h"

#include "platform/core/text.h"
#include "platform/prelude.h"

namespace dentwell::Services {

const Registered<ServiceContainer> kTypes;

Ref<ServiceContainer> ServiceContainer::Instance() { return InstanceOf<ServiceContainer>(); }

void ServiceContainer::Awake() {
    // A later copy removes its whole game object, and the first keeps its services.
    if (Instance()) return Destroy(gameObject());
    InstanceOf<ServiceContainer>() = this;
    DontDestroyOnLoad(gameObject());
}

Ref<IService> ServiceContainer::Find(const std::type_info& type) const {
    const auto found = _services.find(type);
    if (found != _services.end()) return found->second.service;
    Log::Error("Service of type {} not found.", TypeName(type));
    return {};
}

}  // namespace dentwell::Services
