#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class EnemyCarSpawn;
class Text;

/// The war's counter, "destroyed/total".
class EnemyDestroyDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateText(int destroyedCount);
    /// Shows nothing until the next `UpdateText`.
    void SetEnemiesTotalCout(int total) { _totalEnemyCount = total; }

private:
    Ref<Text> destroyedText;
    int _totalEnemyCount = 0;
};

/// Counts the bots' deaths against how many took part.
class EnemyDestroyHandler : public Component {
public:
    /// With the total, each time a death brings the count to it or beyond.
    Event<int> OnAllEnemiesDestroyed;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawned(int count);
    void OnDestroyed();

    Ref<EnemyDestroyDisplay> enemyDestroyDisplay;
    Ref<EnemyCarSpawn> enemyCarSpawn;
    int _destoryedEnemyCount = 0;
    int _totalEnemyCount = 0;
};

}  // namespace dentwell
