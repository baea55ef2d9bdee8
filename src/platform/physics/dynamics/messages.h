#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/dynamics/body.h"

namespace dentwell::physics {

enum class Stage { Enter, Stay, Exit };

/// Two fixtures, the older first. Lists of pairs are kept in the order of their keys.
struct FixturePair {
    Fixture* first = nullptr;
    Fixture* second = nullptr;

    static FixturePair Of(Fixture& a, Fixture& b) { return a.id < b.id ? FixturePair{&a, &b} : FixturePair{&b, &a}; }
    std::pair<std::uint64_t, std::uint64_t> Key() const { return {first->id, second->id}; }
    bool Involves(const Fixture& fixture) const { return first == &fixture || second == &fixture; }
};

/// Null when the sorted list does not have the pair.
template <class Pair>
const Pair* FindPair(const std::vector<Pair>& sorted, const FixturePair& pair) {
    const auto found = std::ranges::lower_bound(sorted, pair.Key(), {}, &FixturePair::Key);
    return found != sorted.end() && found->Key() == pair.Key() ? &*found : nullptr;
}

/// One side of a message, held weakly because any handler may destroy it.
struct Party {
    explicit Party(const Fixture& fixture)
        : collider(fixture.collider), rigidbody(fixture.body ? &fixture.body->owner : nullptr) {}

    /// A collider that an earlier handler has switched off hears no more, but is still reported to the other side.
    bool CanHearOf(const Party& other) const { return collider && collider->IsActiveAndEnabled() && other.collider; }

    /// To the collider's object, and to its body's if that is another.
    template <class Message, class Argument>
    void Tell(Message message, Argument& argument, const Party& other) const {
        GameObject& object = collider->gameObject();
        object.Send(message, argument);
        if (!rigidbody || !other.collider) return;
        GameObject& bodyObject = rigidbody->gameObject();
        if (&bodyObject != &object && bodyObject.ActiveInHierarchy()) bodyObject.Send(message, argument);
    }

    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

}  // namespace dentwell::physics
