/*
 * Declares a component that turns detections by a PlayerDetectTrigger into one event for the
 * player's car and one for enemies, each with the car's body.
 */
#pragma once

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class AudioClip;
class PlayerDetectTrigger;
class Rigidbody;

/// Announces each car that drives onto an acceleration pad.
class CarAccelerationTrigger : public Component {
public:
    Event<Rigidbody&> OnPlayerAccelerationStart;
    Event<Rigidbody&> OnEnemyAccelerationStart;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyPlayerAcceleration(Collider& car);
    void ApplyEnemyAcceleration(Collider& car);

    Ref<PlayerDetectTrigger> playerDetectTrigger;
    Asset<AudioClip> audioClip;
    // Off by default, so enemies raise nothing unless the level asks for it.
    bool reactOnEnemy = false;
};

}  // namespace dentwell
