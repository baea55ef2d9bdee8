#include "gameplay/crash_rewards/level_collision_manager.h"
#include "modes/events/war/enemy_destroy_handler.h"
#include "modes/events/war/war_win_panel.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Shows the level's totals once every bot is wrecked. The war has no way to lose but the player's own death.
class WarLevelController : public Component {
    void Describe(Fields& fields) override {
        fields.Required("enemyDestroyHandler", enemyDestroyHandler);
        fields.Required("levelCollisionManager", levelCollisionManager);
        fields.Required("warWinPanel", warWinPanel);
    }

    void OnEnable() override { enemyDestroyHandler->OnAllEnemiesDestroyed.Add(this, &WarLevelController::Win); }

    void OnDisable() override {
        if (enemyDestroyHandler) enemyDestroyHandler->OnAllEnemiesDestroyed.Remove(this, &WarLevelController::Win);
    }

    void Win(int totalEnemies) {
        const LevelCollisionStatistics& statistics = levelCollisionManager->GetStatistics();
        warWinPanel->ShowWinPanel(totalEnemies, statistics.TotalCollisionsCount, statistics.TotalMoneyAmount);
    }

    Ref<EnemyDestroyHandler> enemyDestroyHandler;
    Ref<LevelCollisionManager> levelCollisionManager;
    Ref<WarWinPanel> warWinPanel;
};

const Registered<WarLevelController> kTypes;

}  // namespace
}  // namespace dentwell
