/*
 * Runs a timed round in which props appear at random points and hits on them change the clock and
 * the score. Start sets the timer and a routine that spawns until gameOver is set. Events from the
 * props, the magma, the timer and the car then drive the rest: hits go to TargetHit or
 * ForbiddenHit, and props go back to the spawner they came from. The end of the round detaches the
 * props, banks the count and opens the panel, which can call back to update the total or double
 * the points.
 */
#include "modes/events/halloween/collect_level_controller.h"

#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/magma.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell {
namespace {

// Compared with a random roll, and so about one spawn in four, as long as the cap on enemies
// leaves room.
constexpr float kForbiddenChance = 0.25f;
constexpr float kSinkSeconds = 1;  // from a prop's fall into the magma to its return

const Registered<HalloweenCollectLevelController> kTypes;

}  // namespace

void HalloweenCollectLevelController::Describe(Fields& fields) {
    fields.Required("timer", timer);
    fields.Required("targetsSpawner", targetsSpawner);
    fields.Required("enemiesSpawner", enemiesSpawner);
    fields.Required("magma", magma);
    fields.Required("loserPanel", loserPanel);
    fields.Required("mobileControls", mobileControls);
    fields.Required("enemyHideEffect", enemyHideEffect);
    fields.Required("collectedPointsDisplay", collectedPointsDisplay);
    fields.Required("levelResultPanel", levelResultPanel);
    fields.Required("deathCamera", deathCamera);
    fields.Required("carloader", carloader);
    fields.Optional("levelTime", levelTime);
    fields.Optional("additionalTime", additionalTime);
    fields.Optional("penaltyTime", penaltyTime);
    fields.Optional("spawnDelay", spawnDelay);
    fields.Required("spawnPoints", spawnPoints);
}

void HalloweenCollectLevelController::OnEnable() {
    timer->OnTimeEnd.Add(this, &HalloweenCollectLevelController::GameOver);
    magma->OnPlayerDetected.Add(this, &HalloweenCollectLevelController::GameOver);
    magma->OnDestructibleDetected.Add(this, &HalloweenCollectLevelController::ObjectInMagma);
    loserPanel->OnPumpkinsDoubledByAds.Add(this, &HalloweenCollectLevelController::DoublePoints);
    // Kept in a field so that OnDisable detaches from this same car, whichever one the loader
    // gives by then.
    car = carloader->CurrentCarController();
    car->CarHealth()->OnDie.Add(this, &HalloweenCollectLevelController::GameOver);
}

void HalloweenCollectLevelController::OnDisable() {
    if (timer) timer->OnTimeEnd.RemoveAll(this);
    if (magma) magma->OnPlayerDetected.RemoveAll(this);
    if (magma) magma->OnDestructibleDetected.RemoveAll(this);
    if (loserPanel) loserPanel->OnPumpkinsDoubledByAds.RemoveAll(this);
    if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
}

void HalloweenCollectLevelController::Start() {
    timer->StartTimer(levelTime);
    // Must be false before SpawnProps starts, since its loop tests it at once.
    gameOver = false;
    StartRoutine(SpawnProps());
}

// The first prop comes at once and the next after each wait: at 0, 5 and 10 seconds with a delay
// of 5. The flag is read after the wait, so a round that ends during it gets no further prop.
Routine HalloweenCollectLevelController::SpawnProps() {
    while (!gameOver) {
        Spawn();
        co_await Seconds(spawnDelay);
    }
}

void HalloweenCollectLevelController::Spawn() {
    const Transform& point = *spawnPoints[Random().Range(0, static_cast<int>(spawnPoints.size()))];
    // An enemy counts as active until it is back in its spawner, so a broken one still fills a
    // place among the three during its return delay.
    const bool forbidden = enemiesSpawner->CountActive() < MaxEnemiesCount && Random().Value() <= kForbiddenChance;
    auto& props = forbidden ? enemies : targets;
    DestructibleObject& prop =
        (forbidden ? enemiesSpawner : targetsSpawner)->SpawnObject(point.Position(), point.Rotation());
    // The spawner reuses props, and the lists keep each one seen so far. A prop found here has its
    // handlers from an earlier outing; adding them again could count one hit twice.
    if (std::ranges::find(props, Ref<DestructibleObject>(prop)) != props.end()) return;
    props.push_back(prop);
    prop.OnObjectDestructed.Add(this, &HalloweenCollectLevelController::OnObjectDistructed);
    prop.OnLifeDurationExpired.Add(this, &HalloweenCollectLevelController::OnObjectLifeExpired);
}

DestructibleObjectsSpawner& HalloweenCollectLevelController::SpawnerOf(const DestructibleObject& prop) const {
    // Any type other than Target goes to the enemies' spawner.
    return prop.DestructibleType() == DestructibleType::Target ? *targetsSpawner : *enemiesSpawner;
}

void HalloweenCollectLevelController::OnObjectDistructed(DestructibleObject& prop) {
    if (prop.DestructibleType() == DestructibleType::Target) TargetHit(prop);
    if (prop.DestructibleType() == DestructibleType::Forbidden) ForbiddenHit(prop);
}

// With the default times, two good hits and one bad one turn 180 seconds into 180 + 20 - 10 = 190,
// less the time played.
void HalloweenCollectLevelController::TargetHit(DestructibleObject& prop) {
    ++targetsHit;
    collectedPointsDisplay->AddPoints(1);
    timer->AddTime(additionalTime, true);
    targetsSpawner->ReturnObjectLater(prop, RestoreDestructedDelay);
}

void HalloweenCollectLevelController::ForbiddenHit(DestructibleObject& prop) {
    ++forbiddenHits;
    timer->DecreaseTime(penaltyTime);
    enemiesSpawner->ReturnObjectLater(prop, RestoreDestructedDelay);
}

// Serves both kinds of prop, with no change to score or clock. The effect is placed before the
// return, while the prop still stands where it expired.
void HalloweenCollectLevelController::OnObjectLifeExpired(DestructibleObject& prop) {
    enemyHideEffect->transform().SetPosition(prop.transform().Position());
    enemyHideEffect->Play();
    SpawnerOf(prop).ReturnObject(prop);
}

// Sinking a prop gives no points and no time. A prop broken at 0 seconds is due back at 2; if it
// sinks at 0.5 it returns at 1.5, and the later return finds that outing over and does nothing.
void HalloweenCollectLevelController::ObjectInMagma(DestructibleObject& prop) {
    prop.PlayDestroyEffect();
    const Ref<DestructibleObject> sunk = prop;
    if (std::ranges::find(targets, sunk) != targets.end()) {
        targetsSpawner->ReturnObjectLater(prop, kSinkSeconds);
    } else if (std::ranges::find(enemies, sunk) != enemies.end()) {
        enemiesSpawner->ReturnObjectLater(prop, kSinkSeconds);
    }
}

void HalloweenCollectLevelController::GameOver() {
    // Several endings can arrive close together, such as a wreck in the magma; the first one wins,
    // and the points are banked once.
    if (gameOver) return;
    const auto rig = Vorn::GameController::Instance();
    if (rig && rig->Player1()) rig->Player1()->gameObject().SetActive(false);
    if (rig && rig->PlayerCar1()) rig->PlayerCar1()->gameObject().SetActive(false);
    deathCamera->SetActive(true);
    // Detached before the count is banked, so props that break afterwards change neither score nor
    // clock.
    Forget(targets);
    Forget(enemies);
    SaveCollectedPointsData();
    gameOver = true;
    timer->Pause();
    mobileControls->SetActive(false);
    // A count of 7 reads " + 7"; a count of 0 still opens the panel, with the last argument false.
    const int count = collectedPointsDisplay->Collected();
    loserPanel->Show(fmt::format(" + {}", count), {this, &HalloweenCollectLevelController::UpdateTotalPointsText},
                     count > 0);
}

// Removes the handlers but leaves the lists filled, so ObjectInMagma can still tell where a
// sinking prop belongs after the round.
void HalloweenCollectLevelController::Forget(const std::vector<Ref<DestructibleObject>>& props) {
    for (const auto& prop : props) {
        if (!prop) continue;
        prop->OnObjectDestructed.RemoveAll(this);
        prop->OnLifeDurationExpired.RemoveAll(this);
    }
}

void HalloweenCollectLevelController::SaveCollectedPointsData() {
    BankHalloweenPoints(collectedPointsDisplay->Collected());
}

// Handed to the panel as a callback, it reads the count when it is called, not when the panel was
// opened.
void HalloweenCollectLevelController::UpdateTotalPointsText() {
    levelResultPanel->UpdateResult(collectedPointsDisplay->Collected());
}

void HalloweenCollectLevelController::DoublePoints() { loserPanel->PayDoubling(*collectedPointsDisplay, " + "); }

}  // namespace dentwell
