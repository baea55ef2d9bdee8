/*
 * Keeps the score of wrecked enemies and reports when the whole group is gone. EnemyCarSpawn's
 * events drive it: the spawn sets the total in both the handler and the display, and each death
 * raises the handler's count, redraws the text and tests for the end.
 */
#include "modes/events/war/enemy_destroy_handler.h"

#include "gameplay/enemies/enemy_car_spawn.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<EnemyDestroyDisplay> kDisplay;
const Registered<EnemyDestroyHandler> kHandler;

}  // namespace

void EnemyDestroyDisplay::Describe(Fields& fields) { fields.Required("destroyedText", destroyedText); }

void EnemyDestroyDisplay::UpdateText(int destroyedCount) {
    destroyedText->SetText(fmt::format("{}/{}", destroyedCount, _totalEnemyCount));
}

void EnemyDestroyHandler::Describe(Fields& fields) {
    fields.Required("enemyDestroyDisplay", enemyDestroyDisplay);
    fields.Required("enemyCarSpawn", enemyCarSpawn);
}

void EnemyDestroyHandler::OnEnable() {
    enemyCarSpawn->OnEnemyCarsSpawned.Add(this, &EnemyDestroyHandler::OnSpawned);
    enemyCarSpawn->OnEnemyDestroyed.Add(this, &EnemyDestroyHandler::OnDestroyed);
}

void EnemyDestroyHandler::OnDisable() {
    if (enemyCarSpawn) {
        enemyCarSpawn->OnEnemyCarsSpawned.Remove(this, &EnemyDestroyHandler::OnSpawned);
        enemyCarSpawn->OnEnemyDestroyed.Remove(this, &EnemyDestroyHandler::OnDestroyed);
    }
}

// The display needs its total before UpdateText prints it: 5 spawned cars show "0/5".
void EnemyDestroyHandler::OnSpawned(int count) {
    _totalEnemyCount = count;
    enemyDestroyDisplay->SetEnemiesTotalCout(count);
    enemyDestroyDisplay->UpdateText(0);
}

void EnemyDestroyHandler::OnDestroyed() {
    ++_destoryedEnemyCount;
    enemyDestroyDisplay->UpdateText(_destoryedEnemyCount);
    // The spawn must be announced before the first death, since the total is 0 until then and any
    // death would meet it.
    if (_destoryedEnemyCount >= _totalEnemyCount) OnAllEnemiesDestroyed.Raise(_totalEnemyCount);
}

}  // namespace dentwell
