#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;

/// Makes `box`, by default the one on the owner's object, a trigger. Throws when there is none.
void MakeBoxATrigger(const Component& owner, Ref<BoxCollider>& box);

/// A box that tells its listeners of each tagged car collider that enters or leaves it. It remembers nothing.
class PlayerDetectTrigger : public Component {
public:
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view EnemyTag = "Enemy";

    Event<Collider&> OnPlayerDetected;
    Event<Collider&> OnPlayerExit;
    Event<Collider&> OnEnemyDetected;
    Event<Collider&> OnEnemyExit;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnLoaded() override { MakeBoxATrigger(*this, triggerCollider); }

    Ref<BoxCollider> triggerCollider;
};

}  // namespace dentwell
