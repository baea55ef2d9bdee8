#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell {

class CarModel;
class PlayerDetectTrigger;
class RaceStartCountdown;
class SkillLevelWinPanel;
class Timer;
class WastedPanel;

namespace Vorn {
class CarController;
}

/// A downhill race to a dead end: after the countdown the clock runs; the last stretch is in slow motion, with the
/// car softer and its speed noted; the first car into the win zone wins and is wrecked there on purpose. A later
/// place, a fall or the time running out ends on the wasted panel.
class CrashTestLevelController : public Component {
public:
    static constexpr std::string_view EndLevelEventName = "dead_end_run_level_complete";

    void Describe(Fields& fields) override;

    bool IsSlowMotion() const { return slowMoStarted; }
    bool IsCompleted() const { return levelCompleted; }
    bool IsDead() const { return isDead; }
    /// "SPEED: 112 km/h", from the moment the car entered the slow motion; empty before.
    const std::string& SpeedText() const { return speedString; }
    void ResetTimeScale();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ResetTimeScale(); }

    void BindCar(Vorn::CarController& car);
    void StartTimer();
    void StartSlowMo(Collider& collider);
    void Win(Collider& collider);
    void StopEnemy(Collider& collider);
    void DeathTriggerEnter(Collider& collider);
    void EnemyDeathTriggerEnter(Collider& collider);
    void PlayerCarDestroyedHandle();
    void TimeIsOut();

    void SendEvent(bool completed, bool destroyed, int place) const;
    void HideObjects();
    /// The run is over: the driving controls go, as they do at a skill test's end.
    void HideInputPanel();
    bool CarIsWhole() const;
    void Unlock() const;
    Routine SlowMo();
    Routine ShowWin();
    Routine ShowDeath(Ref<Vorn::CarController> car);

    int levelIndex = 1;
    bool isLastLevel = false;
    Ref<PlayerDetectTrigger> slowMoTrigger;
    Ref<PlayerDetectTrigger> winTrigger;
    std::vector<Ref<PlayerDetectTrigger>> deathTriggers;
    Ref<WastedPanel> losePanel;
    Ref<SkillLevelWinPanel> skillWinPanel;
    Ref<Timer> timer;
    Ref<CarModel> carModel;
    Ref<RaceStartCountdown> raceCountdown;
    float slowMoTimeScale = 0.2f;
    float slowMoDuration = 3;     // seconds of game time
    float deathShowDuration = 3;  // seconds
    float winPanelShowDelay = 2;  // seconds
    float finishDefromMultiplier = 0.6f;
    float finishDamageFactor = 2;
    std::vector<Ref<GameObject>> gameObjectsToHide;
    Ref<GameObject> inputPanel;  // the on-screen driving controls

    bool slowMoStarted = false;
    float defaultTimeScale = 1;
    std::string speedString;
    bool levelCompleted = false;
    bool isDead = false;
    Ref<Vorn::CarController> boundCar;
};

}  // namespace dentwell
