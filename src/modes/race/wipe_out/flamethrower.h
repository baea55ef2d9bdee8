#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class AudioSource;
class ParticleSystem;
class PlayerDetectTrigger;

/// A jet of fire that burns the cars in its reach every `damageTicDelay`. It lights itself when a car comes, or
/// burns while a chain keeps it lit.
class Flamethrower : public Component {
public:
    void Describe(Fields& fields) override;

    /// A chain's switch: lit, its detector on; or dark, its detector off, and nobody burning.
    void SetFireActive(bool on);
    void PlayPrepare();
    void StopPrepare();
    void StopDamagePlayer();
    bool IsFireActive() const { return isFireActive; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayerEntered(Collider& other);
    void PlayerExited(Collider& other);
    void StartDamage(Collider& other);
    /// The flame and its roar.
    void Burn(bool on);
    Routine DamagePlayer(Ref<class CarHealth> health);

    Ref<ParticleSystem> fireEffect;
    Ref<ParticleSystem> prepareEffect;
    Ref<AudioSource> fireSound;
    float damageTicDelay = 0.2f;  // seconds between burns
    float damageValue = 1;        // health units each part loses at a burn
    bool reactOnBots = false;
    bool activateOnPlayerEntered = false;
    Ref<PlayerDetectTrigger> playerDectector;
    RoutineHandle damageRoutine;
    bool isPlayerIn = false;
    bool isFireActive = false;
};

}  // namespace dentwell
