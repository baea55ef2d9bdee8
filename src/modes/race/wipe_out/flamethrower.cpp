/*
 * Burns cars inside a detector's area, dealing damage in ticks. With activateOnPlayerEntered an
 * entry lights the fire and an exit puts it out; otherwise SetFireActive controls the flame, and
 * an entry only hurts while it is burning. The damage comes from a routine that ends when
 * isPlayerIn is cleared, when the car's health is gone or when it is stopped outright.
 */
#include "modes/race/wipe_out/flamethrower.h"

#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "platform/sound/audio_source.h"
#include "vehicle/health/car_health.h"

namespace dentwell {

const Registered<Flamethrower> kTypes;

void Flamethrower::Describe(Fields& fields) {
    fields.Required("fireEffect", fireEffect);
    fields.Optional("prepareEffect", prepareEffect);
    fields.Optional("fireSound", fireSound);
    fields.Optional("damageTicDelay", damageTicDelay);
    fields.Optional("damageValue", damageValue);
    fields.Optional("reactOnBots", reactOnBots);
    fields.Optional("activateOnPlayerEntered", activateOnPlayerEntered);
    fields.Required("playerDectector", playerDectector);
    fields.Operation("StopDamagePlayer", this, &Flamethrower::StopDamagePlayer);
}

void Flamethrower::Start() {
    if (activateOnPlayerEntered) {
        PlayPrepare();
    } else {
        StopPrepare();
    }
}

void Flamethrower::OnEnable() {
    playerDectector->OnPlayerDetected.Add(this, &Flamethrower::PlayerEntered);
    playerDectector->OnPlayerExit.Add(this, &Flamethrower::PlayerExited);
    if (!reactOnBots) return;
    // Bots share the player's handlers, so they light the fire and take damage in the same way.
    playerDectector->OnEnemyDetected.Add(this, &Flamethrower::PlayerEntered);
    playerDectector->OnEnemyExit.Add(this, &Flamethrower::PlayerExited);
}

void Flamethrower::OnDisable() {
    if (!playerDectector) return;
    for (auto* event : {&playerDectector->OnPlayerDetected, &playerDectector->OnPlayerExit,
                        &playerDectector->OnEnemyDetected, &playerDectector->OnEnemyExit}) {
        event->RemoveAll(this);
    }
}

void Flamethrower::PlayerEntered(Collider& other) {
    if (activateOnPlayerEntered) {
        Burn(true);
        StartDamage(other);
    } else if (isFireActive) {
        StartDamage(other);
    }
}

void Flamethrower::PlayerExited(Collider& /*other*/) {
    if (activateOnPlayerEntered) Burn(false);
    StopDamagePlayer();
}

void Flamethrower::StopDamagePlayer() {
    isPlayerIn = false;
    damageRoutine.Stop();
}

void Flamethrower::StartDamage(Collider& other) {
    isPlayerIn = true;
    // The collider can belong to a part of the car, so the health is looked up through its
    // parents; without one no damage routine starts.
    if (const auto health = other.GetComponentInParent<CarHealth>()) damageRoutine = StartRoutine(DamagePlayer(health));
}

Routine Flamethrower::DamagePlayer(Ref<CarHealth> health) {
    while (isPlayerIn && health) {
        // The first tick comes at once: with a delay of 0.5 seconds and a damage of 10, a stay of
        // 1.2 seconds costs 30, in ticks at 0, 0.5 and 1.
        health->AddDamage(damageValue);
        co_await Seconds(damageTicDelay);
    }
}

void Flamethrower::SetFireActive(bool on) {
    isFireActive = on;
    playerDectector->gameObject().SetActive(on);
    Burn(on);
    // The detector has just been switched off and may no longer report an exit, so the damage is
    // ended here.
    if (!on) StopDamagePlayer();
}

void Flamethrower::Burn(bool on) {
    if (on) {
        fireEffect->Play();
        if (fireSound) fireSound->Play();
    } else {
        fireEffect->Stop();
        if (fireSound) fireSound->Stop();
    }
}

void Flamethrower::PlayPrepare() {
    if (prepareEffect) prepareEffect->Play();
}

void Flamethrower::StopPrepare() {
    if (prepareEffect) prepareEffect->Stop();
}

}  // namespace dentwell
