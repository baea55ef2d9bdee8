/*
 * Chooses the drift mission to play, places the car for it and relays its end to listeners. Awake
 * darkens the screen, finds the container and activates it; Start then places the car and starts
 * the race. A finish or time-out travels from the mission to its container, on to the manager and
 * from there to the manager's listeners. The free ride's mission, defined at the end, takes its
 * time-out straight from its timer.
 */
#include "modes/race/drift/drift_missions.h"

#include "gameplay/missions/count_down_timer.h"
#include "gameplay/missions/time_mission.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/car/car_model.h"
#include "save/save_manager.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

void DriftMissionContainer::Describe(Fields& fields) {
    fields.Required("missionType", missionType);
    fields.Required("spawnPoint", spawnPoint);
    fields.Required("driftMission", driftMission);
}

void DriftMissionContainer::OnEnable() {
    // The events are hooked while the container is active, which InitLaunchedMission brings about
    // for the chosen one.
    if (!driftMission) return;
    driftMission->OnFinishReached.Add(this, &DriftMissionContainer::FinishReached);
    driftMission->OnTimeExpired.Add(this, &DriftMissionContainer::TimeExpired);
}

void DriftMissionContainer::OnDisable() {
    if (driftMission) driftMission->OnFinishReached.RemoveAll(this);
    if (driftMission) driftMission->OnTimeExpired.RemoveAll(this);
}

void DriftMissionContainer::StartRace() { driftMission->StartRace(); }
void DriftMissionContainer::StopTimer() { driftMission->StopTimerCountDown(); }

void DriftMissionsManager::Describe(Fields& fields) {
    fields.Required("missions", missions);
    fields.Required("carLoader", carLoader);
    fields.Required("fadeScreen", fadeScreen);
    fields.Optional("trafficSystem", trafficSystem);
    fields.Optional("launchMissionForTests", launchMissionForTests);
    fields.Optional("missionForTests", missionForTests);
    fields.Operation("MoveCarToSpawnPoint", this, &DriftMissionsManager::MoveCarToSpawnPoint);
}

DriftMission DriftMissionsManager::CurrentMissionType() const {
    // The fallback makes IsFreeRide true when no mission was found.
    return currentMission ? currentMission->MissionType() : DriftMission::FreeRide;
}

void DriftMissionsManager::InitLaunchedMission() {
    // The screen stays dark and takes the touches until PlaceCar has set the car down.
    fadeScreen->SetAlpha(1);
    fadeScreen->SetBlocksRaycasts(true);
    const int chosen =
        launchMissionForTests ? static_cast<int>(missionForTests) : SaveManager::GetLaunchedDriftLevelIndex();
    // The first container of the chosen type wins if two share it.
    const auto found = std::ranges::find_if(
        missions, [chosen](const auto& mission) { return static_cast<int>(mission->MissionType()) == chosen; });
    if (found == missions.end()) {
        Log::Error("Drift mission not found for index: {}", chosen);
        // Without a mission PlaceCar will not run, so the fade has to be lifted here.
        fadeScreen->SetAlpha(0);
        fadeScreen->SetBlocksRaycasts(false);
        return;
    }
    currentMission = *found;
    spawnPosition = currentMission->SpawnPoint();
    currentMission->OnFinishReached.Add(this, &DriftMissionsManager::FinishReached);
    currentMission->OnTimeExpired.Add(this, &DriftMissionsManager::TimeExpired);
    // Activated last, when the manager already listens, so nothing that the container raises on
    // waking is missed.
    currentMission->gameObject().SetActive(true);
}

// Without a mission nothing starts: there is no spawn point to use.
void DriftMissionsManager::Start() {
    if (!currentMission) return;
    // This only starts the placing routine; the race starts without waiting for the routine to
    // end.
    MoveCarToSpawnPoint();
    StartCurrentMission();
}

void DriftMissionsManager::OnDestroy() {
    if (currentMission) currentMission->OnFinishReached.RemoveAll(this);
    if (currentMission) currentMission->OnTimeExpired.RemoveAll(this);
}

void DriftMissionsManager::StartCurrentMission() {
    if (!currentMission) return;
    // Traffic is switched on for the free ride alone, and a level may have none.
    if (IsFreeRide() && trafficSystem) trafficSystem->SetActive(true);
    currentMission->StartRace();
}

void DriftMissionsManager::StopMissionTimer() {
    if (currentMission) currentMission->StopTimer();
}

void DriftMissionsManager::MoveCarToSpawnPoint() {
    if (!currentMission) return;
    placing = StartRoutine(PlaceCar());
}

// Sets the car down at rest and then reveals the scene. It also runs when the car is put back in
// the middle of a run, so OnMissionLoaded can be raised many times in one mission and its
// listeners must allow for that.
Routine DriftMissionsManager::PlaceCar() {
    const auto car = carLoader->CurrentCarController();
    if (!car) co_return;
    const Ref<Rigidbody> body = car->RB();
    // Speed and spin are cleared first, so the car does not carry them on from the spawn point
    // when physics takes over again. While kinematic it is held in its new pose for the 0.2
    // seconds.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->SetKinematic(true);
    body->SetPosition(spawnPosition->Position());
    body->SetRotation(spawnPosition->Rotation());
    co_await Seconds(0.2f);
    // The car may have been destroyed or swapped during the wait.
    if (!body) co_return;
    body->SetKinematic(false);
    fadeScreen->SetAlpha(0);
    fadeScreen->SetBlocksRaycasts(false);
    OnMissionLoaded.Raise(*currentMission);
}

/// The free ride's clock: a count-down alone, with no gates to finish at.
class FreeRideMission : public TimeMissionBase {
protected:
    // Hooked in Start and released in OnDestroy, so disabling the component in between does not
    // cut off the time-out.
    void Start() override { Timer()->OnTimeExpired.Add(this, &FreeRideMission::BoundTimeExpired); }
    void OnDestroy() override {
        if (Timer()) Timer()->OnTimeExpired.RemoveAll(this);
    }

private:
    void BoundTimeExpired() { TimeExpired(); }
};

// Stands at the end because FreeRideMission must be defined before it can be registered.
const Registered<DriftMissionContainer, DriftMissionsManager, FreeRideMission> kTypes;

}  // namespace dentwell
