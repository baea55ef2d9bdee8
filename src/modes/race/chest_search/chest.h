#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Camera;
class Checkpoint;
class ParticleSystem;

/// A chest's rank, which is also the number of the wave that it belongs to.
enum class ChestRank { None = 0, Standart = 1, Rare = 2, Legendary = 3 };

/// A treasure chest that pays out when the player's car touches it, and vanishes half a second later.
class Chest : public Component {
public:
    static constexpr int standartRerward = 50;
    static constexpr int rareRerward = 250;
    static constexpr int lagenadryRerward = 450;

    /// Each time a tagged collider of the player enters; a car of several colliders raises it several times.
    Event<Chest&> OnCollect;

    void Describe(Fields& fields) override;

    ChestRank Rank() const { return rank; }
    int RewardValue() const { return _rewardValue; }
    void ShowRingEffect();

private:
    void Awake() override;
    void OnDestroy() override { _delayTween.Kill(); }
    void OnTriggerEnter(Collider& other) override;

    ChestRank rank = ChestRank::None;
    Ref<ParticleSystem> takeEffect;
    Ref<ParticleSystem> ringEffect;
    Tween _delayTween;
    int _rewardValue = 0;
};

/// One place where a chest of its rank may land, with the view the tour shows it from, a car pose beside it and,
/// optionally, a check point that opens once the chest is out.
class ChestSpawnPoint : public Component {
public:
    void Describe(Fields& fields) override;

    ChestRank Rank() const { return rank; }
    Transform& CarNearSpawnPoint() const { return *carNearSpawnPoint; }

    /// Moves the chest, still hidden, to where it will land, and opens the check point.
    Chest& SpawnChest(Camera& camera);
    /// Drops the chest onto its parent's level.
    void ShowChest(float showDuration);
    /// Puts the tour camera at this spot's view.
    void FocusCamera();

private:
    void OnDestroy() override { _moveTween.Kill(); }

    ChestRank rank = ChestRank::None;
    Ref<Transform> spawnPoint;
    Ref<Transform> cameraPoint;
    Ref<Chest> chestPrefab;
    Ref<Transform> carNearSpawnPoint;
    Ref<Checkpoint> checkpoint;  // inactive until the chest is out
    Ref<Camera> _camera;
    Tween _moveTween;
};

}  // namespace dentwell
