#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/hosts/service_container.h"
#include "platform/core/run_state.h"

namespace dentwell::Zelq {

/// What `AgentObject` does regardless of the agent's type.
class AgentBase : public Component {
public:
    /// As the engine's, but it refuses the service container.
    static void Destroy(Ref<Entity> target, float delay = 0);

protected:
    /// Empty, with a warning, when there is none.
    static Template LoadTemplate(const std::type_info& agent, std::string_view path);
};

/// A service with a single instance, made on first use. A second copy destroys itself.
template <class T>
class AgentObject : public AgentBase {
public:
    static Ref<T> Instance() { return InstanceOf<T>(); }

    static T& CheckAgent() {
        if (!Instance()) ServiceContainer::AddComponent<T>();
        return *Instance();
    }

    /// From a template; false when that is missing.
    static bool CheckAgent(std::string_view path) {
        if (Instance()) return true;
        if (const Template source = LoadTemplate(typeid(T), path)) ServiceContainer::Instantiate(source);
        return static_cast<bool>(Instance());
    }

    /// The same on the service canvas.
    static bool CheckUIAgent(std::string_view path, bool first) {
        if (Instance()) return true;
        if (const Template source = LoadTemplate(typeid(T), path)) ServiceContainer::InstantiateUI(source, first);
        return static_cast<bool>(Instance());
    }

protected:
    /// This copy has become the agent.
    virtual void OnBecameAgent() {}

private:
    void Awake() final {
        if (Instance()) {
            SetEnabled(false);
            return Destroy(this);
        }
        InstanceOf<T>() = static_cast<T*>(this);
        OnBecameAgent();
    }
};

}  // namespace dentwell::Zelq
