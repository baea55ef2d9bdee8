#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/log/zelq_debug.h"
#include "platform/core/callback.h"

namespace dentwell::Zelq {

/// Lets the publisher of an event run only while somebody listens.
struct SubscriptionHooks {
    bool (*beforeAdd)() = nullptr;  // false turns the listener away
    void (*afterRemove)() = nullptr;
};

/// Listeners called in the order they were added, each listed once. One that throws is logged and dropped, and
/// the rest are still called.
template <class... Args>
class SafeEvent {
public:
    using Listener = Callback<Args...>;

    SafeEvent() = default;
    explicit SafeEvent(SubscriptionHooks subscriptionHooks) : hooks(subscriptionHooks) {}
    SafeEvent(const SafeEvent&) = delete;
    SafeEvent& operator=(const SafeEvent&) = delete;

    void Add(Listener listener) {
        if (!listener || (hooks.beforeAdd && !hooks.beforeAdd()) || Contains(listener)) return;
        if (listeners.use_count() == 1) std::erase_if(*listeners, [](const Listener& kept) { return !kept; });
        listeners->push_back(std::move(listener));
    }
    template <class Owner, class Code>
    void Add(Owner* owner, Code code) {
        Add(Listener(owner, std::move(code)));
    }

    void Remove(const Listener& listener) {
        std::ranges::replace(*listeners, listener, Listener());
        if (hooks.afterRemove) hooks.afterRemove();
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { Remove(Listener(owner, method)); }

    void Clear() { std::ranges::fill(*listeners, Listener()); }

    bool Contains(const Listener& listener) const {
        return listener && std::ranges::find(*listeners, listener) != listeners->end();
    }
    int Count() const { return static_cast<int>(std::ranges::count_if(*listeners, &Listener::operator bool)); }
    explicit operator bool() const { return Count() > 0; }

    std::vector<Listener> GetInvocationList() const {
        std::vector<Listener> living;
        std::ranges::copy_if(*listeners, std::back_inserter(living), &Listener::operator bool);
        return living;
    }

    /// A listener added meanwhile is reached too, unless it was the last one that added it.
    void Invoke(Args... args) {
        const auto walked = listeners;
        for (std::size_t i = 0; i < walked->size(); ++i) {
            const Listener listener = (*walked)[i];
            if (!listener) continue;
            const bool last =
                std::none_of(walked->begin() + i + 1, walked->end(), std::mem_fn(&Listener::operator bool));
            if (!TryLogged("SafeEvent", [&] { listener(args...); })) (*walked)[i] = nullptr;
            if (last) break;
        }
    }

    /// A listener added meanwhile waits for the next call.
    void InvokeAndClear(Args... args) {
        const std::vector<Listener> called = GetInvocationList();
        Clear();
        for (const Listener& listener : called) TryLogged("SafeEvent", [&] { listener(args...); });
    }

private:
    // A walk shares the list, and while it does, removed listeners leave gaps so that no place shifts.
    std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
    SubscriptionHooks hooks;
};

}  // namespace dentwell::Zelq
