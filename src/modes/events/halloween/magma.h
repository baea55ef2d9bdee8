#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class BoxCollider;
class DestructibleObject;
class ParticleSystem;

/// A pit of lava that tells what fell in: a prop, the player, or an enemy, known by the touching collider's object.
/// Its box is the one on its object, or, with a kinematic body there, the trigger boxes below it. Whatever falls in
/// with a body of its own throws up the `splash` where it went in.
class Magma : public Component {
public:
    Event<DestructibleObject&> OnDestructibleDetected;
    Event<> OnPlayerDetected;
    Event<Collider&> OnEnemyDetected;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLoaded() override;

    void Splash(const Collider& other);

    Ref<BoxCollider> trigger;
    Ref<ParticleSystem> splash;
};

}  // namespace dentwell
