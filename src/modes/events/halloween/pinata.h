#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Image;
class ParticleSystem;
class PlayerCollisionDetector;
class PlayerDetectTrigger;
class Rigidbody;

/// The giant pumpkin that hangs over the arena. A car under it knocks it down; three rams break it.
class PumpkinPinata : public Component {
public:
    Event<> OnCrashed;
    Event<> OnFallInMagma;

    void Describe(Fields& fields) override;
    /// Back to hanging, whole, as authored.
    void ResetPinata();
    int Hits() const { return hits; }
    bool IsHanging() const { return !isHit; }

private:
    void Awake() override { ResetPinata(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void PlayerHit(Collider& player);
    void CollideWithPlayer(const Collision& collision);
    Routine Cooldown();
    Routine Crash();

    Ref<PlayerDetectTrigger> playerDetectTrigger;
    Ref<PlayerCollisionDetector> playerCollisionDetector;
    Ref<Rigidbody> body;
    Ref<Collider> pumpkinCollider;
    Ref<ParticleSystem> hitEffect;
    Ref<Component> animator;  // the sway, on while it hangs
    float forceValue = 10;    // newton-seconds
    int targetHitsCount = 3;
    float collideCooldown = 0.5f;  // seconds

    int hits = 0;
    bool isHit = false;
    bool isCollideColdown = false;
};

/// Pays for a broken pinata and hangs it up again at once, also after the magma took it.
class PinataManager : public Component {
public:
    Event<int> OnPinataDestroyed;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleCrash();
    void Respawn();

    Ref<PumpkinPinata> pumpkin;
    Ref<Transform> spawnPoint;
    int reward = 5;
};

/// A row of lives that go out one by one, the last shown first.
class LivesManager : public Component {
public:
    Event<> OnAllLivesLost;

    void Describe(Fields& fields) override;
    void LoseLife();
    int Lives() const { return currentLives; }

private:
    void Awake() override { currentLives = static_cast<int>(lifeIcons.size()); }
    void OnDestroy() override { fadeTween.Kill(); }

    std::vector<Ref<Image>> lifeIcons;
    int currentLives = 0;
    Tween fadeTween;
};

}  // namespace dentwell
