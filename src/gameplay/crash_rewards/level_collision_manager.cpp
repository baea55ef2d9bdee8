/*
 * Turns each processed pop-up row into money on the display and an entry in the statistics.
 */
#include "gameplay/crash_rewards/level_collision_manager.h"

#include "gameplay/crash_rewards/collision_pop_ups.h"
#include "platform/prelude.h"
#include "player/hud/money_display.h"

namespace dentwell {
namespace {

const Registered<LevelCollisionManager> kTypes;

}  // namespace

void LevelCollisionManager::Describe(Fields& fields) {
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("popUpsManager", popUpsManager);
}

void LevelCollisionManager::OnEnable() { popUpsManager->OnCollisionProcessed.Add(this, &LevelCollisionManager::Pay); }

void LevelCollisionManager::OnDisable() {
    if (popUpsManager) popUpsManager->OnCollisionProcessed.Remove(this, &LevelCollisionManager::Pay);
}

void LevelCollisionManager::Pay(const PopUpSettings& row) {
    moneyDisplay->AddMoney(row.rewardAmount);
    // The same amount goes to both, so the total matches what was paid: rewards of 10 and 25 leave
    // a count of 2 and a total of 35.
    _collisionStatistics.RegisterCollision(row.rewardAmount);
}

}  // namespace dentwell
