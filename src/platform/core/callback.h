#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/ref.h"

namespace dentwell {

/// Who a callback is: two made from the same owner and method, or the same function, are equal.
/// One made from a lambda equals only its own copies.
struct CallbackId {
    const void* owner = nullptr;
    std::array<std::uintptr_t, 2> code{};

    template <class Owner>
    static const void* AddressOf(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }

    template <class Pointer>
    static CallbackId Of(const void* owner, Pointer pointer) {
        CallbackId id{owner};
        // The pointer's own bytes are what is compared. NOLINTBEGIN(bugprone-sizeof-expression)
        static_assert(sizeof pointer <= sizeof id.code);
        std::memcpy(id.code.data(), &pointer, sizeof pointer);
        // NOLINTEND(bugprone-sizeof-expression)
        return id;
    }

    bool operator==(const CallbackId&) const = default;
};

/// Something to call later. With an owner it goes quiet once the owner is gone, so give one whenever the code
/// touches a component: `{this, &Door::Close}` or `{this, [this] { Close(); }}`.
/// The code may take the arguments or none. Calling an empty callback does nothing.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Callback> && kCallable<F>)
    Callback(F function) : life(Lifetime::Endless()) { Bind(nullptr, std::move(function)); }

    template <class Owner, class F>
        requires kCallable<F> Callback(const Owner* owner, F function) : life(LifetimeOf(owner)) {
            Bind(CallbackId::AddressOf(owner), std::move(function));
        }

        template <class Owner, class Method>
            requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
                : life(LifetimeOf(owner)), id(CallbackId::Of(CallbackId::AddressOf(owner), method)) {
                code = std::make_shared<Code>([owner, method]([[maybe_unused]] Args... args) {
                    if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                        (owner->*method)(args...);
                    } else {
                        (owner->*method)();
                    }
                });
            }

            /// False when empty or when the owner is gone.
            explicit operator bool() const { return life.IsAlive(); }
            const CallbackId& Id() const { return id; }
            bool operator==(const Callback& other) const { return id == other.id && life.Id() == other.life.Id(); }

            void operator()(Args... args) const {
                if (!life.IsAlive()) return;
                const auto running = code;  // the code may overwrite this very callback
                (*running)(args...);
            }

        private:
            using Code = std::function<void(Args...)>;

            template <class F>
            void Bind(const void* owner, F function) {
                if constexpr (std::is_pointer_v<F>) id = CallbackId::Of(owner, function);
                if constexpr (std::is_invocable_v<F&, Args...>) {
                    code = std::make_shared<Code>(std::move(function));
                } else {
                    code = std::make_shared<Code>([call = std::move(function)](Args...) mutable { call(); });
                }
                if constexpr (!std::is_pointer_v<F>) id = CallbackId::Of(owner, code.get());
            }

            Lifetime life;
            CallbackId id;
            std::shared_ptr<Code> code;
};

using Action = Callback<>;

}  // namespace dentwell
