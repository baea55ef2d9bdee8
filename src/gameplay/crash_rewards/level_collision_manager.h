#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class CollisionPopUpsManager;
class MoneyDisplay;
struct PopUpSettings;

/// What the level's enemy hits have paid so far.
struct LevelCollisionStatistics {
    int TotalCollisionsCount = 0;
    int TotalMoneyAmount = 0;

    void RegisterCollision(int moneyAmount) {
        ++TotalCollisionsCount;
        TotalMoneyAmount += moneyAmount;
    }
};

/// Pays for each hit that shows a pop-up, and keeps the level's count of them.
class LevelCollisionManager : public Component {
public:
    void Describe(Fields& fields) override;
    const LevelCollisionStatistics& GetStatistics() const { return _collisionStatistics; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pay(const PopUpSettings& row);

    Ref<MoneyDisplay> moneyDisplay;
    Ref<CollisionPopUpsManager> popUpsManager;
    LevelCollisionStatistics _collisionStatistics;
};

}  // namespace dentwell
