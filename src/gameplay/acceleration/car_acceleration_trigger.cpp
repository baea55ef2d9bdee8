/*
 * Passes on the detector's sightings as acceleration events that carry the car's rigid body. It
 * applies no force itself, so the speed-up is left to whoever listens to the two events. Listening
 * starts in OnEnable and ends in OnDisable, and a collider without a rigid body is dropped.
 */
#include "gameplay/acceleration/car_acceleration_trigger.h"

#include "audio/audio_controller.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"

namespace dentwell {

const Registered<CarAccelerationTrigger> kTypes;

void CarAccelerationTrigger::Describe(Fields& fields) {
    fields.Required("playerDetectTrigger", playerDetectTrigger);
    fields.Optional("audioClip", audioClip);
    fields.Optional("reactOnEnemy", reactOnEnemy);
}

void CarAccelerationTrigger::OnEnable() {
    playerDetectTrigger->OnPlayerDetected.Add(this, &CarAccelerationTrigger::ApplyPlayerAcceleration);
    // The flag is read here alone, so a change made while the component is enabled takes effect at
    // the next enabling.
    if (reactOnEnemy) playerDetectTrigger->OnEnemyDetected.Add(this, &CarAccelerationTrigger::ApplyEnemyAcceleration);
}

void CarAccelerationTrigger::OnDisable() {
    // The detector may already be gone when a level is torn down.
    if (!playerDetectTrigger) return;
    playerDetectTrigger->OnPlayerDetected.RemoveAll(this);
    playerDetectTrigger->OnEnemyDetected.RemoveAll(this);
}

void CarAccelerationTrigger::ApplyPlayerAcceleration(Collider& car) {
    const Ref<Rigidbody> body = car.AttachedRigidbody();
    if (!body) return;
    // The sound belongs to the player's car; an enemy raises its event silently.
    if (audioClip) Zelq::AudioController::PlaySound(audioClip);
    OnPlayerAccelerationStart.Raise(*body);
}

void CarAccelerationTrigger::ApplyEnemyAcceleration(Collider& car) {
    if (const Ref<Rigidbody> body = car.AttachedRigidbody()) OnEnemyAccelerationStart.Raise(*body);
}

}  // namespace dentwell
