#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/physics/rigidbody.h"

namespace dentwell {

class DestructiblePart;
class ParticleSystem;
class PlayerCollisionDetector;

/// What breaking a prop means to the level. The prop itself does not care.
enum class DestructibleType { None, Target, Forbidden };

/// A prop that bursts into pieces at the first touch of a car. To use it again: `OnDespawn`, then `OnSpawn`.
class DestructibleObject : public Component {
public:
    /// Seconds that a spawned prop lives, broken or not; 0 or less is for ever.
    float LifeDuration = -1;

    /// Before the pieces fly.
    Event<DestructibleObject&> OnObjectDestructed;
    Event<DestructibleObject&> OnLifeDurationExpired;

    void Describe(Fields& fields) override;

    dentwell::DestructibleType DestructibleType() const { return destrucibleType; }
    void OnSpawn();
    /// Makes the prop whole and hides it.
    void OnDespawn();
    void ReturnToDefaultPosition();
    void AddForce(Vec3 force, ForceMode forceMode);
    void PlayDestroyEffect();

private:
    void OnLoaded() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHit(const Collision& collision);
    Routine Live();

    Ref<PlayerCollisionDetector> playerDetector;
    Ref<GameObject> okModel;
    Ref<Rigidbody> rigidBody;
    Ref<Collider> objectCollider;
    Ref<ParticleSystem> destroyEffect;
    dentwell::DestructibleType destrucibleType = dentwell::DestructibleType::None;
    std::vector<Ref<DestructiblePart>> parts;  // by default all below it
    float forceValue = 20;                     // newton-seconds for each piece

    bool isDestructed = false;
    RoutineHandle life;
    Pose defaultPose;
};

}  // namespace dentwell
