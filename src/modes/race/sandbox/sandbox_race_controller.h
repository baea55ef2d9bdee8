#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class CanvasGroup;
class CarModel;
class Collider;
class FuelSystem;
class PlayerDetectTrigger;
class RaceCheckpointManager;
class RaceHolder;
class RacePlaceController;
class Racer;
class RaceStartCountdown;
class RaceTimer;
class SandBoxRaceCanvas;
class SandBoxRaceFinishController;
class TrackBoundaryChecker;
class TrafficManager;
namespace Vorn {
class RaceAIControl;
}

/// Draws up to `wanted` of `candidates` in a random order, each index at most once, handing each drawn one to
/// `enter`, which says whether it could race. Ends once enough raced or every one was tried.
std::vector<int> DrawRacers(int candidates, int wanted, const std::function<bool(int)>& enter);

/// The races of an open world: a start zone offers its race, which puts the player and three bots drawn at random on
/// the line, pauses fuel and traffic, counts down, and runs until the player reaches the finish.
class SandBoxRaceController : public Component {
public:
    static constexpr int BotsInRaceCount = 3;

    /// True as a race is set up, false once it has ended.
    static Event<bool>& OnRaceStatus();

    void Describe(Fields& fields) override;

    void BeginRace();
    void EndRace();
    /// Between the start button and the end of the race.
    bool IsRacing() const { return racing; }
    Ref<RaceHolder> CurrentRace() const { return currentRaceHolder; }
    const std::vector<std::pair<Ref<Vorn::RaceAIControl>, Ref<Racer>>>& SelectedBots() const { return selectedBots; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void EnterZone(RaceHolder& holder);
    void ExitZone();
    void SetUpInTheDark();
    void SetRandomBots(int count);
    void StartRace();
    void ShowControls(bool shown);
    void LeftTrack(float seconds);
    void ReturnedToTrack();
    void RespawnPlayer();
    void CarInWater(Collider& car);

    Ref<TrafficManager> trafficManager;
    Ref<SandBoxRaceCanvas> raceCanvas;
    Ref<RaceStartCountdown> raceStartCountdown;
    Ref<RacePlaceController> racePlaceController;
    Ref<SandBoxRaceFinishController> raceFinishHandler;
    Ref<TrackBoundaryChecker> boundaryChecker;
    Ref<RaceCheckpointManager> checkpointManager;
    Ref<RaceTimer> raceTimer;
    Ref<CanvasGroup> mobileControlsPanel;
    Ref<CarModel> carModel;
    Ref<FuelSystem> fuelSystem;
    std::vector<Ref<Vorn::RaceAIControl>> bots;
    std::vector<Ref<PlayerDetectTrigger>> waterTriggers;

    Ref<RaceHolder> currentRaceHolder;
    Ref<Racer> playerRacer;
    std::vector<std::pair<Ref<Vorn::RaceAIControl>, Ref<Racer>>> selectedBots;
    bool racing = false;
};

}  // namespace dentwell
