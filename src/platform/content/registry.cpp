/*
 * Keeps one table from names to factories for components and another for resources, chosen by the
 * factory's type, so that the same name may be used once in each.
 */
#include "platform/content/registry.h"

#include <cstdlib>
#include <map>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace dentwell::detail {
namespace {

template <class Factory>
std::map<std::string, Factory, std::less<>>& Factories() {
    // Created on first use, so types can be registered during static initialisation, whatever its
    // order.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

template <class Factory>
void Add(const std::type_info& type, std::string_view givenName, Factory factory) {
    const std::string name = givenName.empty() ? TypeName(type) : std::string(givenName);
    // `emplace` does not replace an existing entry, so a second type of that name would be
    // unreachable; the program stops instead.
    if (Factories<Factory>().emplace(name, factory).second) return;
    Log::Error("two types are registered as '{}'", name);
    std::abort();
}

template <class Factory>
Factory Named(std::string_view name) {
    const auto found = Factories<Factory>().find(name);
    // An unknown name gives null, which callers have to test.
    return found == Factories<Factory>().end() ? nullptr : found->second;
}

}  // namespace

void RegisterType(const std::type_info& type, std::string_view name, ComponentFactory factory) {
    Add(type, name, factory);
}

void RegisterType(const std::type_info& type, std::string_view name, ResourceFactory factory) {
    Add(type, name, factory);
}

ComponentFactory ComponentNamed(std::string_view name) { return Named<ComponentFactory>(name); }
ResourceFactory ResourceNamed(std::string_view name) { return Named<ResourceFactory>(name); }

}  // namespace dentwell::detail
