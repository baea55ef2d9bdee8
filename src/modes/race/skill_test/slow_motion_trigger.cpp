/*
 * Handles a fall from the course as slow motion, a wreck and a crash report. A car that enters the
 * zone, directly or through a ledge that forwards its contacts, slows the game and is remembered.
 * The landing trigger then deals fatal damage to that car's engine, restores the time scale and,
 * unless the player has finished, leads to OnCrashed after a delay. The time scale is global, so
 * it is also reset on start, on destruction and when the scene loader reports the screen obscured.
 */
#include "modes/race/skill_test/slow_motion_trigger.h"

#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/level/finish_trigger.h"
#include "modes/race/skill_test/landing_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

const Registered<SlowMotionTrigger, FallLedge> kTypes;

constexpr float kDefaultTimeScale = 1;
constexpr float kFallDamageFactor = 5;
constexpr float kFatalDamage = 99999;

}  // namespace

void FallLedge::Describe(Fields& fields) { fields.Required("fallZone", fallZone); }

void FallLedge::Start() {
    // A rock's top is rough, so the ledge is put only near it, and settles on it here.
    constexpr float kReach = 3;  // metres
    // Starts 3 metres above the ledge and looks 6 down, so it finds a surface up to 3 metres above
    // or below; with no hit the ledge stays where it was put.
    const auto top = Physics::Raycast(transform().Position() + kUp * kReach, -kUp, 2 * kReach);
    if (top) transform().SetPosition(top->point);
}

void FallLedge::OnTriggerEnter(Collider& other) { fallZone->OnTriggerEnter(other); }

void SlowMotionTrigger::Describe(Fields& fields) {
    fields.Required("triggerCollder", triggerCollider);
    fields.Required("finishTrigger", finishTrigger);
    fields.Required("landingtrigger", landingTrigger);
    fields.Optional("timeBeforeLosePanelShow", timeBeforeLosePanelShow);
    fields.Optional("slowMoTimeScale", slowMoTimeScale);
    fields.Optional("OnEntered", OnEntered);
}

void SlowMotionTrigger::OnEnable() {
    Zelq::PauseManager::OnPause().Add(this, &SlowMotionTrigger::OnPause);
    Zelq::SceneLoaderBase::OnScreenObscured().Add(this, &SlowMotionTrigger::ResetTimeScale);
    if (finishTrigger) finishTrigger->OnFinish.Add(this, &SlowMotionTrigger::Finish);
    landingTrigger->OnLanding.Add(this, &SlowMotionTrigger::OnLanded);
}

void SlowMotionTrigger::Start() { Time::SetScale(kDefaultTimeScale); }

void SlowMotionTrigger::OnDisable() {
    Zelq::PauseManager::OnPause().Remove(this, &SlowMotionTrigger::OnPause);
    Zelq::SceneLoaderBase::OnScreenObscured().Remove(this, &SlowMotionTrigger::ResetTimeScale);
    if (finishTrigger) finishTrigger->OnFinish.RemoveAll(this);
    if (landingTrigger) landingTrigger->OnLanding.RemoveAll(this);
}

void SlowMotionTrigger::OnTriggerEnter(Collider& other) {
    const auto car = other.GetComponent<Vorn::CarController>();
    // The zone fires once a level, also for what its ledges pass on.
    if (isSlowMotion || !triggerCollider->IsEnabled() || !car) return;
    // After the finish a fall still raises the damage factor but leaves the game speed alone.
    slowedTheGame = !isFinished;
    if (slowedTheGame) Time::SetScale(slowMoTimeScale);
    currentCarController = car;
    car->DamageController()->SetDamageFactor(kFallDamageFactor);
    isSlowMotion = true;
    // Landing clears isSlowMotion again, so it is this switched-off collider that keeps a ledge's
    // later contacts from starting a second fall.
    triggerCollider->SetEnabled(false);
    OnEntered.Raise();
}

void SlowMotionTrigger::OnPause(bool) {
    // Acts only when the game is not paused and a slowed fall is under way, so that the fall goes
    // on at the slow scale after a pause.
    if (!Zelq::PauseManager::IsPaused() && slowedTheGame) Time::SetScale(slowMoTimeScale);
}

void SlowMotionTrigger::OnLanded() {
    // A landing counts only for a car that came through the zone first.
    if (!currentCarController) return;
    currentCarController->EngineDamageableObject->SetDamage(kFatalDamage);
    ResetTimeScale();
    if (!isFinished) StartRoutine(ReportCrash());
}

void SlowMotionTrigger::ResetTimeScale() {
    Time::SetScale(kDefaultTimeScale);
    isSlowMotion = slowedTheGame = false;
}

Routine SlowMotionTrigger::ReportCrash() {
    co_await Seconds(timeBeforeLosePanelShow);
    OnCrashed.Raise();
}

}  // namespace dentwell
