#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class AudioSource;
class CanvasGroup;
class CarModel;
class RacePlaceController;
class Racer;
class Text;

namespace Vorn {
class RaceAIControl;
}

/// Takes a bot out of a race where it stands: its driver lets go of the throttle and the wheel and holds the hand
/// brake, for a driver that is merely disabled keeps its last outputs.
void StopRacingBot(Vorn::RaceAIControl& bot);

/// "3", "2", "1", a second apart, then "GO!", which fades.
class RaceStartCountdown : public Component {
public:
    /// At the moment "GO!" shows.
    Event<> OnCountdownFinished;

    void Describe(Fields& fields) override;
    /// A second call while one runs starts another beside it.
    void StartCountdown() { StartRoutine(Count()); }
    /// From the "3" until the canvas goes.
    bool IsCounting() const { return counting; }
    const std::string& Shown() const;

private:
    void OnDestroy() override { fadeTween.Kill(); }
    Routine Count();

    Ref<Text> countdownText;
    Ref<CanvasGroup> canvasGroup;
    Ref<AudioSource> beep;    // with each number
    Ref<AudioSource> goBeep;  // with "GO!"
    Tween fadeTween;
    bool counting = false;
};

/// Gathers a downhill level's racers at its start and holds them still until `StartRace`.
class RacersManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lets every racer move, all in the same physics step.
    void StartRace();

private:
    void Start() override;
    void Enter(Racer& racer);

    Ref<CarModel> carModel;
    Ref<RacePlaceController> racePlaceController;
    bool activateOneRandomEnemy = false;
    std::vector<Ref<Racer>> botRacers;
    std::vector<Ref<Racer>> inRaceRacers;
};

/// Starts a downhill level: hides the driving controls, counts down, and on "GO!" lets everybody go.
class RaceStarter : public Component {
public:
    void Describe(Fields& fields) override;

    void StartRace();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ShowControls(bool shown);

    Ref<RaceStartCountdown> startCountdown;
    Ref<CanvasGroup> mobileControlsPanel;
    Ref<RacePlaceController> racePlaceController;
    Ref<RacersManager> racersManager;
    std::vector<Ref<Vorn::RaceAIControl>> bots;
};

}  // namespace dentwell
