#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/node.h"

namespace dentwell {

/// A call that content has bound to an event: `onClick: Panel.Show`.
struct AuthoredCall {
    Ref<Tracked> target;
    std::string operation;
    Node argument;
    void (*perform)(const AuthoredCall&) = nullptr;
};

/// The part of an event that content sees.
class AuthoredCalls {
public:
    std::vector<AuthoredCall> authored;
};

/// Handlers called in the order they were added, after the calls that content bound. During a raise, a handler
/// that is removed is skipped and one that is added waits for the next. An exception ends the raise.
template <class... Args>
class Event : public AuthoredCalls {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    void Add(Handler handler) {
        auto next = std::make_shared<List>();
        if (handlers) {
            for (const auto& kept : *handlers) {
                if (*kept) next->push_back(kept);
            }
        }
        next->push_back(std::make_shared<Handler>(std::move(handler)));
        handlers = std::move(next);
    }
    template <class Owner, class Code>
    void Add(Owner* owner, Code code) {
        Add(Handler(owner, std::move(code)));
    }

    /// Removes one handler equal to this, if there is any.
    void Remove(const Handler& handler) {
        if (Handler* found = Find(handler)) *found = nullptr;
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { Remove(Handler(owner, method)); }

    /// Removes all of the owner's handlers, lambdas too.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        if (!handlers) return;
        for (const auto& handler : *handlers) {
            if (handler->Id().owner == CallbackId::AddressOf(owner)) *handler = nullptr;
        }
    }

    /// Keeps what content bound.
    void Clear() {
        if (!handlers) return;
        for (const auto& handler : *handlers) *handler = nullptr;
        handlers.reset();
    }

    bool Contains(const Handler& handler) const { return Find(handler) != nullptr; }

    int Count() const {
        int count = 0;
        if (handlers) {
            for (const auto& handler : *handlers) count += *handler ? 1 : 0;
        }
        return count;
    }

    void Raise(Args... args) const {
        const auto called = handlers;
        if (!authored.empty()) {
            for (const AuthoredCall& call : std::vector(authored)) call.perform(call);
        }
        if (!called) return;
        for (const auto& handler : *called) (*handler)(args...);
    }

private:
    using List = std::vector<std::shared_ptr<Handler>>;

    Handler* Find(const Handler& wanted) const {
        if (!handlers) return nullptr;
        for (const auto& handler : *handlers) {
            if (*handler && *handler == wanted) return handler.get();
        }
        return nullptr;
    }

    std::shared_ptr<const List> handlers;  // replaced, never changed, so that a raise can walk it undisturbed
};

}  // namespace dentwell
