/*
 * Decides how one race level ends and shows the result. OnEnable hooks handlers to the triggers,
 * the timer, the countdown and the car's health, and OnDisable takes them off. The flags
 * levelCompleted and isDead hold the outcome: a handler that ends the run sets its flag before it
 * does anything else, and Win and the player's death handlers return at once when either is set.
 * Waits run in routines that then show a panel or restore the speed. The time scale belongs to the
 * whole game, so ResetTimeScale puts back the value kept by Awake.
 */
#include "modes/race/dead_end_run/crash_test_level_controller.h"

#include "framework/hosts/service_registry.h"
#include "gameplay/cars/landing_stabilizer.h"
#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/level/timer.h"
#include "modes/race/race_kit/race_start.h"
#include "modes/race/race_kit/racer.h"
#include "modes/race/skill_test/win_panel.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "player/car/car_model.h"
#include "player/hud/wasted_panel.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_manager.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drivers/race_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/package/settings.h"

namespace dentwell {

const Registered<CrashTestLevelController> kTypes;

namespace {

constexpr float kFatalDamage = 9999;

// The collider may sit on a child of the car, so its rigidbody is asked first; only a collider
// without a body is searched for upward through its parents. The result is null when what entered
// is no car, so callers test it.
Ref<Vorn::CarController> CarOf(Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body->GetComponent<Vorn::CarController>() : collider.GetComponentInParent<Vorn::CarController>();
}

// Works through the engine's damageable part; a car without one is left as it is.
void Wreck(Vorn::CarController& car) {
    if (car.EngineDamageableObject) car.EngineDamageableObject->SetDamage(kFatalDamage);
}

}  // namespace

void CrashTestLevelController::Describe(Fields& fields) {
    fields.Required("levelIndex", levelIndex);
    fields.Optional("isLastLevel", isLastLevel);
    fields.Required("slowMoTrigger", slowMoTrigger);
    fields.Required("winTrigger", winTrigger);
    fields.Optional("deathTriggers", deathTriggers);
    fields.Required("losePanel", losePanel);
    fields.Required("skillWinPanel", skillWinPanel);
    fields.Required("timer", timer);
    fields.Required("carModel", carModel);
    fields.Required("raceCountdown", raceCountdown);
    fields.Optional("slowMoTimeScale", slowMoTimeScale);
    fields.Optional("slowMoDuration", slowMoDuration);
    fields.Optional("deathShowDuration", deathShowDuration);
    fields.Optional("winPanelShowDelay", winPanelShowDelay);
    fields.Optional("finishDefromMultiplier", finishDefromMultiplier);
    fields.Optional("finishDamageFactor", finishDamageFactor);
    fields.Optional("gameObjectsToHide", gameObjectsToHide);
    fields.Optional("inputPanel", inputPanel);
}

// A level that wakes while the game is held, as when its window was put away during the load, still runs at its speed.
void CrashTestLevelController::Awake() { defaultTimeScale = Time::Scale() > 0 ? Time::Scale() : 1; }

void CrashTestLevelController::Start() {
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) {
        // The test keeps a car that already carries a stabilizer from getting a second one.
        if (!car->GetComponent<LandingStabilizer>()) car->gameObject().AddComponent<LandingStabilizer>();
    }
    if (isLastLevel) skillWinPanel->InitLastLevelPanel();
}

void CrashTestLevelController::OnEnable() {
    slowMoTrigger->OnPlayerDetected.Add(this, &CrashTestLevelController::StartSlowMo);
    winTrigger->OnPlayerDetected.Add(this, &CrashTestLevelController::Win);
    winTrigger->OnEnemyDetected.Add(this, &CrashTestLevelController::StopEnemy);
    timer->OnTimeIsOver.Add(this, &CrashTestLevelController::TimeIsOut);
    raceCountdown->OnCountdownFinished.Add(this, &CrashTestLevelController::StartTimer);
    // A car already at hand is bound now; otherwise BindCar waits for the load event.
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) {
        BindCar(*car);
    } else {
        carModel->OnCarControllerLoaded.Add(this, &CrashTestLevelController::BindCar);
    }
    for (const Ref<PlayerDetectTrigger>& zone : deathTriggers) {
        zone->OnPlayerDetected.Add(this, &CrashTestLevelController::DeathTriggerEnter);
        zone->OnEnemyDetected.Add(this, &CrashTestLevelController::EnemyDeathTriggerEnter);
    }
}

void CrashTestLevelController::OnDisable() {
    if (slowMoTrigger) slowMoTrigger->OnPlayerDetected.RemoveAll(this);
    if (winTrigger) {
        winTrigger->OnPlayerDetected.RemoveAll(this);
        winTrigger->OnEnemyDetected.RemoveAll(this);
    }
    if (timer) timer->OnTimeIsOver.RemoveAll(this);
    if (raceCountdown) raceCountdown->OnCountdownFinished.RemoveAll(this);
    if (carModel) carModel->OnCarControllerLoaded.RemoveAll(this);
    // The handler must come off the car it was put on, so this asks boundCar and not the model's
    // current car.
    if (boundCar && boundCar->CarHealth()) boundCar->CarHealth()->OnDie.RemoveAll(this);
    for (const Ref<PlayerDetectTrigger>& zone : deathTriggers) {
        if (!zone) continue;
        zone->OnPlayerDetected.RemoveAll(this);
        zone->OnEnemyDetected.RemoveAll(this);
    }
}

void CrashTestLevelController::BindCar(Vorn::CarController& car) {
    boundCar = &car;
    if (car.CarHealth()) car.CarHealth()->OnDie.Add(this, &CrashTestLevelController::PlayerCarDestroyedHandle);
}

void CrashTestLevelController::StartTimer() { timer->StartTimer(); }

void CrashTestLevelController::StartSlowMo(Collider& collider) {
    // A car can touch the trigger with several colliders, and the flag lets only the first start
    // the routine. ResetTimeScale drops it, so a later entry may start another.
    if (slowMoStarted) return;
    slowMoStarted = true;
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) {
        if (const Ref<Vorn::VehicleDamageController> damage = car->DamageController()) {
            damage->SetDeformMultiplier(finishDefromMultiplier);
            damage->SetDamageFactor(finishDamageFactor);
        }
    }
    // The speed is read on entry and kept until ShowWin hands it to the panel. The cast drops the
    // fraction, so 112.9 reads as 112. When the collider belongs to no car the text stays empty.
    speedString.clear();
    if (const Ref<Vorn::CarController> entering = CarOf(collider)) {
        const bool miles = Vorn::B::GameSettings().EnumMeasurementSystem == Vorn::MeasurementSystem::Mile;
        speedString = fmt::format("SPEED: {} {}", static_cast<int>(entering->SpeedInHour()), miles ? "mph" : "km/h");
    }
    HideObjects();
    StartRoutine(SlowMo());
}

Routine CrashTestLevelController::SlowMo() {
    Time::SetScale(slowMoTimeScale);
    // This wait counts game time, so the slow scale stretches it: 3 seconds at 0.2 last 15 real
    // seconds.
    co_await Seconds(slowMoDuration);
    ResetTimeScale();
}

// Runs at the end of the slow motion, from Win and on destruction. A repeated call does no harm,
// since it writes the same values again, as when SlowMo wakes after an early Win.
void CrashTestLevelController::ResetTimeScale() {
    Time::SetScale(defaultTimeScale);
    slowMoStarted = false;
}

void CrashTestLevelController::Win(Collider& /*collider*/) {
    if (levelCompleted || isDead) return;
    levelCompleted = true;
    // Normal speed has to be back before ShowWin starts: its wait of 2 seconds of game time would
    // last 10 real seconds at a scale of 0.2.
    ResetTimeScale();
    timer->Stop();
    HideInputPanel();
    // The race is decided here; the numbers would go on ranking whoever rolls farther into the wall.
    for (const Ref<Racer>& racer : FindObjectsOfType<Racer>()) racer->HidePlaceBillboard();
    const Ref<Vorn::CarController> car = carModel->CurrentCarController();
    // Reaching the zone is logged as completed whatever the place, but second place or lower ends
    // on the losing panel and unlocks nothing. A car without a Racer has no place to compare and
    // goes on as the winner.
    if (const Ref<Racer> racer = car ? car->GetComponent<Racer>() : nullptr) {
        SendEvent(true, false, racer->PlaceInRace());
        if (racer->PlaceInRace() >= 2) {
            if (CarIsWhole()) losePanel->SetTitle("der.place", racer->PlaceInRace());
            losePanel->Show();
            return;
        }
    }
    losePanel->gameObject().SetActive(false);
    Unlock();
    StartRoutine(ShowWin());
}

void CrashTestLevelController::Unlock() const {
    if (!Services::ServiceContainer::Instance()) {
        Log::Warning("ServiceContainer instance is null.");
        return;
    }
    // Replaying an earlier level must not touch the progress: with 5 levels unlocked, level 3
    // returns here, while level 5 goes on and stores 6.
    if (levelIndex < SaveManager::GetUnlockedSkillLevelsCount(SkillLevelType::DeadEndRun)) return;
    const int unlocked = levelIndex + 1;
    // Preferences and the save record get the same number, so that they agree on how many levels
    // are open.
    Preferences::SetInt(SaveManager::DeadEndRunLevelKey, unlocked);
    SaveManager& save = *SaveManager::instance();
    save.DeadEndRunProgress.UnlockedLevelIndex = unlocked;
    save.DeadEndRunProgress.NewLevelUnlocked = true;
    save.Save();
}

Routine CrashTestLevelController::ShowWin() {
    co_await Seconds(winPanelShowDelay);
    skillWinPanel->SetAdditionalMessage(speedString);
    skillWinPanel->Show(std::to_string(levelIndex));
    // The wreck comes after levelCompleted is set, so an OnDie that follows from it is dropped by
    // PlayerCarDestroyedHandle and not logged as a loss.
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) Wreck(*car);
}

// Only a body with a RaceAIControl is stopped; anything else that enters is left alone.
void CrashTestLevelController::StopEnemy(Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    if (!body) return;
    if (const Ref<Vorn::RaceAIControl> bot = body->GetComponent<Vorn::RaceAIControl>()) StopRacingBot(*bot);
}

void CrashTestLevelController::DeathTriggerEnter(Collider& collider) {
    if (isDead || levelCompleted) return;
    // Set before ShowDeath wrecks the car, so that the wreck sends no second event. It also keeps
    // Win from counting a car that slides on into the win zone.
    isDead = true;
    timer->Stop();
    SendEvent(false, true, 0);
    HideObjects();
    HideInputPanel();
    StartRoutine(ShowDeath(CarOf(collider)));
}

Routine CrashTestLevelController::ShowDeath(Ref<Vorn::CarController> car) {
    if (car) Wreck(*car);
    // The wreck is already done; the wait leaves it in view before the panel covers it.
    co_await Seconds(deathShowDuration);
    losePanel->Show();
}

// A fallen rival is switched off as a whole, and the player's run goes on. A collider without a
// rigidbody is ignored.
void CrashTestLevelController::EnemyDeathTriggerEnter(Collider& collider) {
    if (const Ref<Rigidbody> body = collider.AttachedRigidbody()) body->gameObject().SetActive(false);
}

// Logs a wreck that happens during the run. Those made by ShowWin and ShowDeath arrive with a flag
// already set and stop at the first line.
void CrashTestLevelController::PlayerCarDestroyedHandle() {
    if (isDead || levelCompleted) return;
    SendEvent(false, true, 0);
}

void CrashTestLevelController::TimeIsOut() {
    // Here the flag means a lost run, even with the car whole: from now on Win and
    // DeathTriggerEnter do nothing.
    isDead = true;
    timer->Stop();
    SendEvent(false, false, 0);
    // A stopped clock shows no digits: its plate goes too, as it does after a fall.
    HideObjects();
    HideInputPanel();
    if (CarIsWhole()) losePanel->SetTitle("time_is_up");
    losePanel->Show();
}

// A place of 0 stands for a run that ended before the finish, while a completed run may carry
// place 2 or lower. Level 4 is logged as "level_4".
void CrashTestLevelController::SendEvent(bool completed, bool destroyed, int place) const {
    AnalyticsManager::Log(EndLevelEventName, {{"lvl_id", fmt::format("level_{}", levelIndex)},
                                              {"completed", completed},
                                              {"destroyed", destroyed},
                                              {"finish_position", place}});
}

// A run lost with the car still going says why, where a wreck says "Wasted".
bool CrashTestLevelController::CarIsWhole() const {
    const Ref<Vorn::CarController> car = carModel->CurrentCarController();
    return car && car->CarHealth() && car->CarHealth()->IsAlive();
}

void CrashTestLevelController::HideInputPanel() {
    if (inputPanel) inputPanel->SetActive(false);
}

// Called on entering the slow motion and again when the run is lost by a fall or by time;
// switching off a hidden object twice changes nothing. Empty entries in the list are skipped.
void CrashTestLevelController::HideObjects() {
    for (const Ref<GameObject>& hidden : gameObjectsToHide) {
        if (hidden) hidden->SetActive(false);
    }
}

}  // namespace dentwell
