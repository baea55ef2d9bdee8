#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell {

class CarModel;
class DestructibleObject;
class DestructibleObjectsSpawner;
class HalloweenLevelsResultPanel;
class HalloweenLoserPanel;
class HalloweenPointsDisplay;
class Magma;
class ParticleSystem;
class TimerDisplay;

namespace Vorn {
class CarController;
}  // namespace Vorn

/// The pumpkin hunt: a countdown that each good pumpkin lengthens and each rotten one shortens, until the time runs
/// out, the car falls into the magma or dies.
class HalloweenCollectLevelController : public Component {
public:
    static constexpr float RestoreDestructedDelay = 2;  // seconds
    static constexpr int MaxEnemiesCount = 3;

    void Describe(Fields& fields) override;

    /// Good and rotten pumpkins broken while the night ran.
    int TargetsHit() const { return targetsHit; }
    int ForbiddenHits() const { return forbiddenHits; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    Routine SpawnProps();
    void Spawn();
    DestructibleObjectsSpawner& SpawnerOf(const DestructibleObject& prop) const;
    void OnObjectDistructed(DestructibleObject& prop);
    void TargetHit(DestructibleObject& prop);
    void ForbiddenHit(DestructibleObject& prop);
    void OnObjectLifeExpired(DestructibleObject& prop);
    void ObjectInMagma(DestructibleObject& prop);
    void TimeEnded() { GameOver("time_is_up"); }
    void FellIntoMagma() { GameOver("halloween.lava"); }
    void Wrecked() { GameOver("carDestroyed"); }
    /// Ends the night once; the panel says why, by the texts table's key.
    void GameOver(std::string_view reason);
    void Forget(const std::vector<Ref<DestructibleObject>>& props);
    /// Banks the night's whole count for the event.
    void SaveCollectedPointsData();
    /// The progress toward the event car counts up by the night's count, once the end panel is in.
    void UpdateTotalPointsText();
    void DoublePoints();

    Ref<TimerDisplay> timer;
    Ref<DestructibleObjectsSpawner> targetsSpawner;
    Ref<DestructibleObjectsSpawner> enemiesSpawner;
    Ref<Magma> magma;
    Ref<HalloweenLoserPanel> loserPanel;
    Ref<GameObject> mobileControls;
    Ref<ParticleSystem> enemyHideEffect;
    Ref<HalloweenPointsDisplay> collectedPointsDisplay;
    Ref<HalloweenLevelsResultPanel> levelResultPanel;
    Ref<GameObject> deathCamera;
    Ref<CarModel> carloader;
    float levelTime = 180;      // seconds
    float additionalTime = 10;  // seconds for each good pumpkin
    float penaltyTime = 10;     // seconds for each rotten one
    float spawnDelay = 5;       // seconds
    std::vector<Ref<Transform>> spawnPoints;

    std::vector<Ref<DestructibleObject>> targets;
    std::vector<Ref<DestructibleObject>> enemies;
    Ref<Vorn::CarController> car;
    bool gameOver = false;
    int targetsHit = 0;
    int forbiddenHits = 0;
};

}  // namespace dentwell
