#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "player/menu/drift_mission.h"

namespace dentwell {

class CanvasGroup;
class CarModel;
class TimeMissionBase;

/// One kind of play in the drift level: where the car starts and the mission that runs.
class DriftMissionContainer : public Component {
public:
    Event<> OnTimeExpired;
    Event<> OnFinishReached;

    void Describe(Fields& fields) override;

    DriftMission MissionType() const { return missionType; }
    Ref<Transform> SpawnPoint() const { return spawnPoint; }
    Ref<TimeMissionBase> Mission() const { return driftMission; }
    void StartRace();
    void StopTimer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FinishReached() { OnFinishReached.Raise(); }
    void TimeExpired() { OnTimeExpired.Raise(); }

    DriftMission missionType = DriftMission::FreeRide;
    Ref<Transform> spawnPoint;
    Ref<TimeMissionBase> driftMission;
};

/// Starts the kind of play that the menu chose: its container, the car at its spawn point under a dark fade, the
/// traffic for the free ride, and its mission's clock.
class DriftMissionsManager : public Component {
public:
    Event<DriftMissionContainer&> OnMissionLoaded;
    Event<> OnTimeExpired;
    Event<DriftMission> OnFinishReached;

    void Describe(Fields& fields) override;
    /// Before the level's controller, which asks what is playing as it wakes.
    int ExecutionOrder() const override { return -20; }

    DriftMission CurrentMissionType() const;
    bool IsFreeRide() const { return CurrentMissionType() == DriftMission::FreeRide; }

    /// Puts the car back at the spawn point, at rest.
    void MoveCarToSpawnPoint();
    void StopMissionTimer();
    void StartCurrentMission();

private:
    void Awake() override { InitLaunchedMission(); }
    void Start() override;
    void OnDestroy() override;
    void InitLaunchedMission();
    Routine PlaceCar();
    void FinishReached() { OnFinishReached.Raise(CurrentMissionType()); }
    void TimeExpired() { OnTimeExpired.Raise(); }

    std::vector<Ref<DriftMissionContainer>> missions;
    Ref<CarModel> carLoader;
    Ref<CanvasGroup> fadeScreen;
    Ref<GameObject> trafficSystem;
    bool launchMissionForTests = false;
    DriftMission missionForTests = DriftMission::FreeRide;
    Ref<Transform> spawnPosition;
    Ref<DriftMissionContainer> currentMission;
    RoutineHandle placing;
};

}  // namespace dentwell
