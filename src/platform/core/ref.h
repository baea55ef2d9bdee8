#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace dentwell {

/// Tells whether a `Tracked` thing still exists. Trivially copyable; a default one is dead.
class Lifetime {
public:
    /// For callbacks and tweens that belong to nobody.
    static Lifetime Endless() { return {&kEndlessCell, kEndlessCell}; }

    Lifetime() = default;
    bool IsAlive() const { return *cell == stamp; }
    /// Unique to the tracked thing and rising with creation; it stays readable after the end.
    std::uint64_t Id() const { return stamp; }

private:
    friend class Tracked;
    static constexpr std::uint64_t kEndlessCell = 1;
    Lifetime(const std::uint64_t* watched, std::uint64_t expected) : cell(watched), stamp(expected) {}

    const std::uint64_t* cell = &kEndlessCell;
    std::uint64_t stamp = 0;
};

/// Base of everything a `Ref` can point at or that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return life; }

protected:
    /// Empties every reference now, ahead of the destructor.
    void Expire();

private:
    Lifetime life;
};

/// The lifetime of anything: its own when it is tracked (also behind an interface), else endless.
template <class T>
Lifetime LifetimeOf(const T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return target->Life();
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(target)) return tracked->Life();
    }
    return Lifetime::Endless();
}

namespace detail {
[[noreturn]] void ThrowEmpty(const std::type_info& handle);
}

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be an interface, and may be incomplete where the handle is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(LifetimeOf(pointer)) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* pointer, Lifetime lifetime) : target(pointer), life(lifetime) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    explicit operator bool() const { return life.IsAlive(); }
    /// Null when empty. Never keep the pointer beyond the frame.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    T* operator->() const {
        if (!life.IsAlive()) [[unlikely]]
            detail::ThrowEmpty(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }
    Lifetime Life() const { return life; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, life) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace dentwell
