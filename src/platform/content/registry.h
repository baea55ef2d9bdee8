#pragma once

#include <string>
#include <typeinfo>

#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace dentwell {

namespace detail {

using ResourceFactory = std::shared_ptr<Resource> (*)();

/// An empty name stands for the class's own.
void RegisterType(const std::type_info& type, std::string_view name, ComponentFactory factory);
void RegisterType(const std::type_info& type, std::string_view name, ResourceFactory factory);
/// Null for an unknown name.
ComponentFactory ComponentNamed(std::string_view name);
ResourceFactory ResourceNamed(std::string_view name);

}  // namespace detail

/// Lets content name component and resource types. One line in the .cpp file that defines them:
/// `const Registered<Door, DoorBell> kTypes;`, or `const Registered<BoxMesh> kBox{"Box"};` for another name.
template <class... Types>
class Registered {
public:
    Registered() { (Register<Types>({}), ...); }
    explicit Registered(std::string_view name) requires(sizeof...(Types) == 1) { (Register<Types>(name), ...); }

private:
    template <class T>
    static void Register(std::string_view name) {
        if constexpr (std::is_base_of_v<Component, T>) {
            detail::RegisterType(typeid(T), name, &detail::CreateComponent<T>);
        } else {
            detail::RegisterType(typeid(T), name, detail::KindOf<T>().create);
        }
    }
};

}  // namespace dentwell
