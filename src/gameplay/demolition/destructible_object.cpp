/*
 * Breaks an object apart at its first hit by the player or an enemy, and makes it whole again for
 * reuse. OnHit swaps the intact model for pushed parts, OnDespawn puts model and parts back, and
 * OnSpawn makes the object solid and breakable again. An optional lifetime switches it off and
 * tells listeners.
 */
#include "gameplay/demolition/destructible_object.h"

#include "gameplay/demolition/destructible_part.h"
#include "gameplay/demolition/player_collision_detector.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"

namespace dentwell {

const Registered<DestructibleObject> kTypes;

void DestructibleObject::Describe(Fields& fields) {
    fields.Required("playerDetector", playerDetector);
    fields.Optional("okModel", okModel);
    fields.Required("rigidBody", rigidBody);
    fields.Required("objectCollider", objectCollider);
    fields.Required("destroyEffect", destroyEffect);
    fields.Optional("destrucibleType", destrucibleType);
    fields.Optional("parts", parts);
    fields.Optional("forceValue", forceValue);
    fields.Optional("LifeDuration", LifeDuration);
    fields.Optional("OnObjectDestructed", OnObjectDestructed);
}

void DestructibleObject::OnLoaded() {
    // Parts listed in the level are kept. Otherwise the children are searched, inactive ones
    // included, since parts may be hidden until the break.
    if (parts.empty()) parts = GetComponentsInChildren<DestructiblePart>(Inactive::Include);
}

void DestructibleObject::Awake() { defaultPose = transform().WorldPose(); }

void DestructibleObject::OnEnable() {
    playerDetector->OnPlayerCollisionEnter.Add(this, &DestructibleObject::OnHit);
    playerDetector->OnEnemyCollisionEnter.Add(this, &DestructibleObject::OnHit);
}

void DestructibleObject::OnDisable() {
    if (!playerDetector) return;
    playerDetector->OnPlayerCollisionEnter.RemoveAll(this);
    playerDetector->OnEnemyCollisionEnter.RemoveAll(this);
}

void DestructibleObject::OnHit(const Collision& collision) {
    // Several contacts can arrive for one crash, and the flag lets the first through. It is
    // cleared in OnSpawn, so a despawned object still counts as broken.
    if (std::exchange(isDestructed, true)) return;
    // Listeners are called while the intact model and the collider are still as they were.
    OnObjectDestructed.Raise(*this);
    // The body is frozen and its collider turned off, so the shell neither moves nor blocks the
    // flying parts.
    rigidBody->SetKinematic(true);
    objectCollider->SetEnabled(false);
    if (okModel) okModel->SetActive(false);
    for (const auto& part : parts) part->Push(collision, forceValue);
    PlayDestroyEffect();
}

void DestructibleObject::OnSpawn() {
    isDestructed = false;
    objectCollider->SetEnabled(true);
    rigidBody->SetKinematic(false);
    gameObject().SetActive(true);
    // The object must be active before it can run a routine, so this follows SetActive. A
    // LifeDuration of 0 means no time limit.
    if (LifeDuration > 0) life = StartRoutine(Live());
}

void DestructibleObject::OnDespawn() {
    if (okModel) okModel->SetActive(true);
    // Stopped so that an old lifetime cannot switch off the object after its next spawn.
    life.Stop();
    for (const auto& part : parts) part->RestoreToDefault();
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity({});
    gameObject().SetActive(false);
}

void DestructibleObject::ReturnToDefaultPosition() {
    // The default pose is recorded in Awake; before that there is none to return to.
    if (IsAwake()) transform().SetWorldPose(defaultPose);
}

void DestructibleObject::AddForce(Vec3 force, ForceMode forceMode) { rigidBody->AddForce(force, forceMode); }

void DestructibleObject::PlayDestroyEffect() { destroyEffect->Play(); }

Routine DestructibleObject::Live() {
    co_await Seconds(LifeDuration);
    gameObject().SetActive(false);
    // Listeners receive an object that is already switched off.
    OnLifeDurationExpired.Raise(*this);
}

}  // namespace dentwell
