#pragma once

#include <vector>

#include "gameplay/drift/drift_win_panel.h"
#include "platform/scene/component.h"
#include "player/menu/drift_mission.h"

namespace dentwell {

class Button;
class CarModel;
class Collider;
class DriftFreeRideLosePanel;
class DriftMissionsManager;
class DriftScoreSystem;
class PlayerDetectTrigger;
class SimplePanel;
class Slider;
class Text;
class WastedPanel;
struct DriftPointProgressData;

/// Runs the drift level: in the free ride each banked drift goes into the save towards the next drift car; a mission
/// pays its points and unlocks the next. The first of a full bar, a finish, a time-out and a wreck ends the run.
class DriftLevelController : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsFreeRide() const;
    bool HasEnded() const { return isFinished; }
    int NeedPoints() const { return needPoints; }

    /// Reports the lifetime total to analytics in steps that widen as it grows.
    static void SendDriftPointsAnalytics(DriftPointProgressData& data);
    /// Rounds to hundreds as the analytics do, halves to the even hundred.
    static int AnalyticsRound(int totalDriftPoints);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(Begin()); }
    void OnDestroy() override;
    Routine Begin();
    void ShowProgress();

    void CarInWater(Collider&);
    void SaveScoreUpdate(int gain);
    void OnFinishReached(DriftMission mission);
    void OnTimeExpired();
    Routine LoseAfterTimesUp();
    void Die();
    void UnlockLevel(int index);
    void FinishRace(RaceResultType result);
    void FreeRideComplete(RaceResultType result);
    Routine EndFreeRide(RaceResultType result);
    void DoublePointsForAdClick();
    void DoubleCollectedPoints();
    /// Claims the end of the run; false when it has already ended.
    bool EndRun();

    Ref<DriftMissionsManager> missionsManager;
    Ref<DriftWinPanel> winPanel;
    Ref<WastedPanel> wastedPanel;
    Ref<SimplePanel> freeRideWinPanel;
    Ref<DriftFreeRideLosePanel> freeRideLosePanel;
    Ref<DriftScoreSystem> scoreSystem;
    Ref<CarModel> carLoader;
    Ref<Slider> carUnlockProgressSlider;
    Ref<Text> needPointsText;
    Ref<Button> pauseMenuBatton;
    bool enableCarLights = true;
    float cameraFarClipPlane = 450;  // metres
    std::vector<Ref<PlayerDetectTrigger>> waterTriggers;

    int needPoints = 0;  // for the next drift car; 0 when there is none
    bool isFinished = false;
};

}  // namespace dentwell
