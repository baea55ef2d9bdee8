#pragma once

#include <deque>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layers.h"

namespace dentwell {

class ParticleSystem;
class PlayerDetectTrigger;
class Rigidbody;

/// A board to knock over. It notices a car's hit, and a player who drove past without one.
class HitTarget : public Component {
public:
    Event<HitTarget&> OnHit;
    Event<HitTarget&> OnPassed;

    void Describe(Fields& fields) override;

    void Activate();
    /// Back to waiting: inactive, upright in its own layer, at rest and glowing.
    void Release();
    void SetGlowEffectActive(bool active);
    bool WasHit() const { return wasHit; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void PlayerLeft(Collider&);

    Ref<Rigidbody> targetRigidbody;
    Ref<ParticleSystem> glowEffect;
    Ref<PlayerDetectTrigger> carDetectTrigger;
    LayerIndex afterHitLayer;
    bool wasHit = false;
    int defaultLayerMask = 0;
};

namespace HitTargetMission {

/// A place on the ring where a target can stand.
class SpawnPoint : public Component {
public:
    Vec3 Position() const { return transform().Position(); }
    Quat Rotation() const { return transform().Rotation(); }
    void SetPosition(Vec3 position) { transform().SetPosition(position); }
    void SetRotation(Quat rotation) { transform().SetRotation(rotation); }
    Ref<dentwell::HitTarget> HitTarget() const { return hitTarget; }
    void SetHitTarget(Ref<dentwell::HitTarget> target) { hitTarget = target; }

private:
    Ref<dentwell::HitTarget> hitTarget;
};

}  // namespace HitTargetMission

/// Keeps a number of targets standing on a ring of spawn points, from a pool of reusable ones.
class TargetsSpawner : public Component {
public:
    Event<HitTarget&> OnHitTarget;

    void Describe(Fields& fields) override;
    /// A level-editing operation: a new point where the last one stands.
    void CreateSpawnPoint();
    const std::vector<Ref<HitTargetMission::SpawnPoint>>& SpawnPoints() const { return spawnPoints; }
    int Standing() const;

private:
    void Start() override;
    void SpawnTarget();
    void Place(Ref<HitTarget> target);
    void TargetHit(HitTarget& target);
    void TargetPassed(HitTarget& target);
    void ReleaseTarget(Ref<HitTarget> target);
    Routine ReleaseLater(Ref<HitTarget> target);

    Template targetPrefab;
    Template spawnPointPrefab;
    int startpointsCount = 5;
    float timeBeforeRelease = 3;  // seconds of game time
    std::vector<Ref<HitTargetMission::SpawnPoint>> spawnPoints;
    ObjectPool<Ref<HitTarget>> targetsPool;
    int nextSpawnPointIndex = 0;
    std::deque<Ref<HitTarget>> waiting;  // taken while every point was held
};

}  // namespace dentwell
