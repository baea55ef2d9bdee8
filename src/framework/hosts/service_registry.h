#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/scene/component.h"

namespace dentwell {

/// Marks what the game's registry can hold.
class IService {
public:
    virtual ~IService() = default;
};

namespace Services {

/// The game's services by type. It stands in the boot scene and stays for the run.
class ServiceContainer : public Component {
public:
    /// Empty until the boot scene has woken.
    static Ref<ServiceContainer> Instance();

    /// For a service that lives elsewhere, such as a component. It replaces an earlier one of the type.
    template <class T>
    void Register(Ref<T> service) {
        _services[typeid(T)] = {service, nullptr};
    }
    /// For a service that the registry is to keep alive.
    template <class T>
    void Register(std::shared_ptr<T> service) {
        _services[typeid(T)] = {Ref<T>(service.get()), service};
    }

    /// Empty, with an error in the log, when none was registered as a `T`.
    template <class T>
    Ref<T> Get() const {
        return Find(typeid(T)).template As<T>();
    }

private:
    struct Entry {
        Ref<IService> service;
        std::shared_ptr<IService> owned;
    };

    void Awake() override;
    Ref<IService> Find(const std::type_info& type) const;

    std::map<std::type_index, Entry> _services;
};

}  // namespace Services
}  // namespace dentwell
