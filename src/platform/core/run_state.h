#pragma once

#include "platform/core/ref.h"

namespace dentwell {

namespace detail {
void AtEndOfRun(void (*release)());
void ReleaseRunStates();
}  // namespace detail

/// The one `T` of this run of the engine: made on first use, destroyed after the last scene object, newest first.
/// It takes the place of every mutable static, so that one process can boot the game twice. Main thread only.
template <class T>
T& RunState() {
    static T* state = nullptr;
    if (!state) [[unlikely]] {
        state = new T();
        detail::AtEndOfRun([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

/// The slot behind a single-instance component's `instance`: `InstanceOf<Radio>() = this`.
template <class T>
Ref<T>& InstanceOf() {
    return RunState<Ref<T>>();
}

}  // namespace dentwell
