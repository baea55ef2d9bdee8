/*
 * Takes the giant pumpkin from hanging, through being knocked down and rammed, to broken or lost
 * in the magma, and keeps the row of lives. Either end switches the pumpkin off, resets it and
 * only then raises its event. The manager answers by moving it to the spawn point and switching it
 * on again. The lives share nothing with the pumpkin and change only through LoseLife.
 */
#include "modes/events/halloween/pinata.h"

#include "gameplay/demolition/player_collision_detector.h"
#include "gameplay/level/player_detect_trigger.h"
#include "modes/events/halloween/magma.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

const Registered<PumpkinPinata, PinataManager, LivesManager> kTypes;

constexpr float kCrashSeconds = 2;
constexpr float kIconFadeSeconds = 0.5f;
constexpr float kSamePlace = 1e-5f;  // metres

}  // namespace

void PumpkinPinata::Describe(Fields& fields) {
    fields.Required("playerDetectTrigger", playerDetectTrigger);
    fields.Required("playerCollisionDetector", playerCollisionDetector);
    fields.Required("body", body);
    fields.Required("pumpkinCollider", pumpkinCollider);
    fields.Optional("hitEffect", hitEffect);
    fields.Optional("animator", animator);
    fields.Optional("forceValue", forceValue);
    fields.Optional("targetHitsCount", targetHitsCount);
    fields.Optional("collideCooldown", collideCooldown);
}

void PumpkinPinata::OnEnable() {
    // A pinata switched off during a cooldown must not come back still ignoring rams.
    isCollideColdown = false;
    playerDetectTrigger->OnPlayerDetected.Add(this, &PumpkinPinata::PlayerHit);
    playerCollisionDetector->OnPlayerCollisionEnter.Add(this, &PumpkinPinata::CollideWithPlayer);
}

void PumpkinPinata::OnDisable() {
    if (playerDetectTrigger) playerDetectTrigger->OnPlayerDetected.RemoveAll(this);
    if (playerCollisionDetector) playerCollisionDetector->OnPlayerCollisionEnter.RemoveAll(this);
}

void PumpkinPinata::ResetPinata() {
    isHit = false;
    hits = 0;
    body->SetKinematic(true);
    // Crash switches this object off, so it is switched on again here, while the collider itself
    // stays disabled until the pumpkin is knocked down.
    pumpkinCollider->gameObject().SetActive(true);
    pumpkinCollider->SetEnabled(false);
    if (animator) animator->SetEnabled(true);
    playerDetectTrigger->gameObject().SetActive(true);
}

void PumpkinPinata::PlayerHit(Collider& player) {
    // Only the first touch knocks it down; later ones do nothing until ResetPinata clears the
    // flag.
    if (std::exchange(isHit, true)) return;
    // Must come before the push, since a kinematic body does not react to forces.
    body->SetKinematic(false);
    if (animator) animator->SetEnabled(false);
    playerDetectTrigger->gameObject().SetActive(false);
    const Vec3 away = body->Position() - player.transform().Position();
    // Two positions that coincide give no direction to normalize, so the pumpkin then just drops
    // without a push.
    if (Length(away) > kSamePlace) body->AddForce(Normalized(away) * forceValue, ForceMode::Impulse);
    pumpkinCollider->SetEnabled(true);
}

void PumpkinPinata::CollideWithPlayer(const Collision&) {
    // A ram counts only once the pumpkin is down, outside the cooldown and below the target. The
    // last test also ignores rams during the two seconds of Crash.
    if (isCollideColdown || !isHit || hits >= targetHitsCount) return;
    if (hitEffect) {
        hitEffect->Stop();
        hitEffect->Play();
    }
    // The hit is counted inside this call's argument, so the line cannot be dropped as mere
    // logging.
    Log::Info("hits = {}", ++hits);
    // With a target of 3, the first and second rams start a cooldown and the third starts the
    // crash.
    StartRoutine(hits < targetHitsCount ? Cooldown() : Crash());
}

Routine PumpkinPinata::Cooldown() {
    isCollideColdown = true;
    co_await Seconds(collideCooldown);
    isCollideColdown = false;
}

Routine PumpkinPinata::Crash() {
    // Hides only the collider's object; the pinata's own object stays active through the wait.
    pumpkinCollider->gameObject().SetActive(false);
    co_await Seconds(kCrashSeconds);
    gameObject().SetActive(false);
    // Reset before the event, because the manager's handler shows the pumpkin again while the
    // event is being raised.
    ResetPinata();
    OnCrashed.Raise();
}

void PumpkinPinata::OnTriggerEnter(Collider& other) {
    // Looks up through the parents because the magma's trigger boxes may sit on objects below it.
    if (!other.GetComponentInParent<Magma>()) return;
    gameObject().SetActive(false);
    ResetPinata();
    OnFallInMagma.Raise();
}

void PinataManager::Describe(Fields& fields) {
    fields.Required("pumpkin", pumpkin);
    fields.Required("spawnPoint", spawnPoint);
    fields.Optional("reward", reward);
}

void PinataManager::OnEnable() {
    pumpkin->OnCrashed.Add(this, &PinataManager::HandleCrash);
    pumpkin->OnFallInMagma.Add(this, &PinataManager::Respawn);
}

void PinataManager::OnDisable() {
    if (!pumpkin) return;
    pumpkin->OnCrashed.RemoveAll(this);
    pumpkin->OnFallInMagma.RemoveAll(this);
}

void PinataManager::HandleCrash() {
    OnPinataDestroyed.Raise(reward);
    Respawn();
}

void PinataManager::Respawn() {
    pumpkin->transform().SetWorldPose(spawnPoint->WorldPose());
    pumpkin->gameObject().SetActive(true);
}

void LivesManager::Describe(Fields& fields) { fields.Required("lifeIcons", lifeIcons); }

void LivesManager::LoseLife() {
    // Keeps the index below from going negative and the event from being raised twice. With no
    // icons there are no lives, and the event never comes.
    if (currentLives <= 0) return;
    --currentLives;
    // A life lost while the last one still fades must not leave that one half shown.
    fadeTween.Complete();
    // The lowered count is also the index of the icon to fade: going from 3 lives to 2 fades icon
    // 2, the last in the row.
    fadeTween = TweenAlpha(*lifeIcons[static_cast<std::size_t>(currentLives)], 0, kIconFadeSeconds);
    if (currentLives == 0) OnAllLivesLost.Raise();
}

}  // namespace dentwell
