#pragma once

#include <vector>

#include "platform/core/run_state.h"
#include "platform/scene/component.h"

namespace dentwell {

/// The enabled components of one type, in the order they were enabled. They add and remove themselves.
template <class T>
class EnabledList {
public:
    static void Add(T* component) { All().emplace_back(component); }
    static void Remove(const T* component) { std::erase(All(), component); }
    static std::vector<Ref<T>>& All() { return RunState<EnabledList>().components; }

    /// Guarded, and safe against what the calls enable, disable or destroy.
    static void CallEach(void (T::*method)()) {
        auto& walked = RunState<EnabledList>().walked;
        walked = All();
        for (const Ref<T>& component : walked) {
            if (component && component->IsActiveAndEnabled())
                Guarded(*component, [&] { (component.Get()->*method)(); });
        }
    }

private:
    std::vector<Ref<T>> components;
    std::vector<Ref<T>> walked;
};

}  // namespace dentwell
