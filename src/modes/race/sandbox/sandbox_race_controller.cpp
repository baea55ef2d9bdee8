/*
 * Leads an open-world race from the start zone to the finish by answering the events of its parts.
 * Entering a zone picks the holder and shows the button; the button begins a transition whose
 * callback draws the bots, places everybody and starts the countdown. "GO!" frees the cars and
 * starts the timer, and the finish handler's event clears it all up. Track and water events are
 * answered along the way. The holder, the drawn bots and the `racing` flag are shared by these
 * steps.
 */
#include "modes/race/sandbox/sandbox_race_controller.h"

#include <numeric>
#include "framework/scenes/scene_loader.h"
#include "gameplay/fuel/fuel_system.h"
#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/world/traffic.h"
#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/race_start.h"
#include "modes/race/race_kit/racer.h"
#include "modes/race/sandbox/race_checkpoints.h"
#include "modes/race/sandbox/race_holder.h"
#include "modes/race/sandbox/race_timer.h"
#include "modes/race/sandbox/sandbox_race_canvas.h"
#include "modes/race/sandbox/sandbox_race_finish.h"
#include "modes/race/sandbox/track_boundary_checker.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/car/car_model.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drivers/race_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/rig/camera_controller.h"

namespace dentwell {
namespace {

const Registered<SandBoxRaceController> kTypes;

// Keeps the car from being put down inside the road.
constexpr float kRespawnLift = 1.5f;  // metres above the check point
constexpr float kWaterDamage = 9999;

struct Statics {
    Event<bool> onRaceStatus;
};

}  // namespace

Event<bool>& SandBoxRaceController::OnRaceStatus() { return RunState<Statics>().onRaceStatus; }

void SandBoxRaceController::Describe(Fields& fields) {
    fields.Optional("_trafficManager", trafficManager);
    fields.Required("_raceCanvas", raceCanvas);
    fields.Required("_raceStartCountdown", raceStartCountdown);
    fields.Required("_racePlaceController", racePlaceController);
    fields.Required("_raceFinishHandler", raceFinishHandler);
    fields.Required("_boundaryChecker", boundaryChecker);
    fields.Required("_checkpointManager", checkpointManager);
    fields.Required("_raceTimer", raceTimer);
    fields.Required("_mobileControlsPanel", mobileControlsPanel);
    fields.Required("_carModel", carModel);
    fields.Optional("_fuelSystem", fuelSystem);
    fields.Required("_bots", bots);
    fields.Optional("_waterTriggers", waterTriggers);
    fields.Operation("BeginRace", this, &SandBoxRaceController::BeginRace);
}

// Each handler added here has its removal in `OnDisable`; keep the two lists alike, or a disabled
// controller goes on answering.
void SandBoxRaceController::OnEnable() {
    RaceHolder::OnPlayerEnterRaceZone().Add(this, &SandBoxRaceController::EnterZone);
    RaceHolder::OnPlayerExitRaceZone().Add(this, &SandBoxRaceController::ExitZone);
    raceCanvas->OnStartRaceClicked.Add(this, &SandBoxRaceController::BeginRace);
    raceStartCountdown->OnCountdownFinished.Add(this, &SandBoxRaceController::StartRace);
    boundaryChecker->OnPlayerLeftTrack.Add(this, &SandBoxRaceController::LeftTrack);
    boundaryChecker->OnPlayerReturnedToTrack.Add(this, &SandBoxRaceController::ReturnedToTrack);
    boundaryChecker->OnRespawnRequired.Add(this, &SandBoxRaceController::RespawnPlayer);
    raceFinishHandler->OnCompleteRace.Add(this, &SandBoxRaceController::EndRace);
    for (const Ref<PlayerDetectTrigger>& water : waterTriggers) {
        water->OnPlayerDetected.Add(this, &SandBoxRaceController::CarInWater);
    }
}

// The checks are for parts that may already be destroyed when the scene closes.
void SandBoxRaceController::OnDisable() {
    RaceHolder::OnPlayerEnterRaceZone().Remove(this, &SandBoxRaceController::EnterZone);
    RaceHolder::OnPlayerExitRaceZone().Remove(this, &SandBoxRaceController::ExitZone);
    if (raceCanvas) raceCanvas->OnStartRaceClicked.Remove(this, &SandBoxRaceController::BeginRace);
    if (raceStartCountdown) raceStartCountdown->OnCountdownFinished.Remove(this, &SandBoxRaceController::StartRace);
    if (boundaryChecker) {
        boundaryChecker->OnPlayerLeftTrack.Remove(this, &SandBoxRaceController::LeftTrack);
        boundaryChecker->OnPlayerReturnedToTrack.Remove(this, &SandBoxRaceController::ReturnedToTrack);
        boundaryChecker->OnRespawnRequired.Remove(this, &SandBoxRaceController::RespawnPlayer);
    }
    if (raceFinishHandler) raceFinishHandler->OnCompleteRace.Remove(this, &SandBoxRaceController::EndRace);
    for (const Ref<PlayerDetectTrigger>& water : waterTriggers) {
        if (water) water->OnPlayerDetected.Remove(this, &SandBoxRaceController::CarInWater);
    }
}

void SandBoxRaceController::Start() {
    // Without a car that has a `Racer`, `playerRacer` stays empty and `BeginRace` does nothing.
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) playerRacer = car->GetComponent<Racer>();
    raceCanvas->ChangeRaceButtonStatus(false);
    raceCanvas->HideOffTrackWarning();
}

void SandBoxRaceController::EnterZone(RaceHolder& holder) {
    currentRaceHolder = &holder;
    raceCanvas->ChangeRaceButtonStatus(true);
}

// The holder is kept, because a race goes on using it long after the car has left the zone.
void SandBoxRaceController::ExitZone() { raceCanvas->ChangeRaceButtonStatus(false); }

void SandBoxRaceController::BeginRace() {
    // `BeginRace` is also registered as an operation, so it can be called outside any zone. The
    // steps after it use the holder and the player's racer unchecked.
    if (!currentRaceHolder || !playerRacer) return;
    racing = true;
    if (fuelSystem) fuelSystem->ChangeFuelStatus(false);
    Zelq::SceneLoader::SimulateTransition({this, &SandBoxRaceController::SetUpInTheDark}, true);
    OnRaceStatus().Raise(true);
    raceFinishHandler->Init(*currentRaceHolder, *raceTimer, *racePlaceController);
}

void SandBoxRaceController::SetUpInTheDark() {
    ShowControls(false);
    if (trafficManager) trafficManager->StopTraffic();
    raceCanvas->ChangeRaceButtonStatus(false);
    // Fills `selectedBots`, so it has to come before the bots are handed to the holder below.
    SetRandomBots(BotsInRaceCount);
    Vorn::CarController& car = *carModel->CurrentCarController();
    car.MoveToPosition(currentRaceHolder->PlayerStartPoint());
    // Reset after the car has moved, so the camera does not settle on the old place.
    if (const Ref<Vorn::CameraController> camera = FindObjectOfType<Vorn::CameraController>()) camera->ResetCamera();
    std::vector<Ref<Vorn::RaceAIControl>> drawn;
    for (const auto& [bot, racer] : selectedBots) drawn.push_back(bot);
    currentRaceHolder->BeginRace(std::move(drawn));
    // The countdown needs three beats to reach `StartRace`, so the track, boundary and check
    // points set below are ready by then.
    raceStartCountdown->StartCountdown();
    racePlaceController->SetTrackSpline(currentRaceHolder->TrackSplineContainer());
    boundaryChecker->Init(currentRaceHolder->TrackSplineContainer(), car.transform());
    const Transform& start = currentRaceHolder->PlayerStartPoint();
    checkpointManager->Init(start.Position(), start.Rotation());
}

// Draws without repeats. With 5 candidates, a first pick of 2 takes index 2 and leaves 0, 1, 3, 4,
// so a second pick of 2 takes index 3. An index that `enter` refuses is used up but not counted,
// and another is tried. The result is shorter than `wanted` when the candidates run out.
std::vector<int> DrawRacers(int candidates, int wanted, const std::function<bool(int)>& enter) {
    std::vector<int> untried(candidates);
    std::iota(untried.begin(), untried.end(), 0);
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < wanted && !untried.empty()) {
        const int pick = Random().Range(0, static_cast<int>(untried.size()));
        const int index = untried[pick];
        untried.erase(untried.begin() + pick);
        if (enter(index)) drawn.push_back(index);
    }
    return drawn;
}

void SandBoxRaceController::SetRandomBots(int count) {
    // The place controller and `selectedBots` still hold the last race's racers.
    racePlaceController->ClearRacers();
    selectedBots.clear();
    // With a count of 5, 4 bots and 3 positions, 3 are wanted. This keeps the holder from running
    // past its list of positions.
    const int wanted =
        std::min({count, static_cast<int>(bots.size()), static_cast<int>(currentRaceHolder->BotPositionCount())});
    DrawRacers(static_cast<int>(bots.size()), wanted, [&](int index) {
        const Ref<Vorn::RaceAIControl> bot = bots[index];
        if (!bot) return false;
        // `Racer` finds its body in `Awake`, and `TurnOffPhysics` does nothing without one, so the
        // bot is switched on before it is frozen.
        bot->gameObject().SetActive(true);
        if (const Ref<Vorn::CarController> car = bot->GetComponent<Vorn::CarController>()) {
            // Bots are used again from race to race and would otherwise bring their old damage
            // along.
            if (const Ref<Vorn::VehicleDamageController> damage = car->DamageController()) damage->Recover();
        }
        const Ref<Racer> racer = bot->GetComponent<Racer>();
        if (!racer) return false;
        racer->TurnOffPhysics();
        selectedBots.emplace_back(bot, racer);
        return true;
    });
    racePlaceController->AddRacer(*playerRacer);
    for (const auto& [bot, racer] : selectedBots) racePlaceController->AddRacer(*racer);
}

void SandBoxRaceController::StartRace() {
    // A countdown can end without a race having begun, and then there may be no holder or player's
    // racer to use.
    if (!racing) return;
    ShowControls(true);
    currentRaceHolder->StartRace();
    // The player and the bots are freed in the same call, so nobody gets a head start.
    playerRacer->TurnOnPhysics();
    playerRacer->ResetDistanceTracking();
    playerRacer->StartDistanceTracking();
    for (const auto& [bot, racer] : selectedBots) {
        if (racer) racer->TurnOnPhysics();
    }
    raceTimer->StartTimer();
    // Finishing is allowed only from "GO!" on, not during the set-up.
    raceFinishHandler->AllowFinish();
}

void SandBoxRaceController::EndRace() {
    raceTimer->StopTimer();
    checkpointManager->ForgetLastCheckpoint();
    boundaryChecker->Stop();
    raceCanvas->HideOffTrackWarning();
    if (const Ref<Vorn::CarController> car = carModel->CurrentCarController()) {
        // The car would otherwise roll on at its racing speed after the finish.
        car->RB()->SetVelocity({});
        car->RB()->SetAngularVelocity({});
    }
    playerRacer->HidePlaceBillboard();
    playerRacer->StopDistanceTracking();
    if (fuelSystem) fuelSystem->ChangeFuelStatus(true);
    if (trafficManager) trafficManager->ResumeTraffic();
    for (const auto& [bot, racer] : selectedBots) {
        // The bots are only switched off; the list itself stays until the next draw clears it.
        if (bot) bot->gameObject().SetActive(false);
    }
    currentRaceHolder->EndRace();
    // Raised after the holder has put its race objects away; the enabled holders then open their
    // start zones and show what they had hidden.
    OnRaceStatus().Raise(false);
    racing = false;
}

void SandBoxRaceController::ShowControls(bool shown) {
    mobileControlsPanel->SetAlpha(shown ? 1.0f : 0.0f);
    mobileControlsPanel->SetInteractable(shown);
    // Without this, the hidden panel would still catch touches meant for what lies beneath it.
    mobileControlsPanel->SetBlocksRaycasts(shown);
}

void SandBoxRaceController::LeftTrack(float seconds) { raceCanvas->ShowOffTrackWarning(seconds); }
void SandBoxRaceController::ReturnedToTrack() { raceCanvas->HideOffTrackWarning(); }

void SandBoxRaceController::RespawnPlayer() {
    const Pose point = checkpointManager->GetRespawnPoint();
    const Ref<Vorn::CarController> car = carModel->CurrentCarController();
    const Ref<Rigidbody> body = car->RB();
    // Both speeds are cleared first, or the car would carry its old motion into the new place.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // A check point at a height of 10 m puts the car at 11.5 m, from where it drops onto its
    // wheels.
    body->MovePosition(point.position + kUp * kRespawnLift);
    body->MoveRotation(point.rotation);
    raceCanvas->HideOffTrackWarning();
}

// It does not look at `racing`, so water harms the player's car outside a race too. The damage
// goes to the car of `playerRacer`, not to the collider reported.
void SandBoxRaceController::CarInWater(Collider& /*car*/) {
    if (!playerRacer) return;
    if (const Ref<CarHealth> health = playerRacer->GetComponent<Vorn::CarController>()->CarHealth()) {
        health->AddDamage(kWaterDamage);
    }
}

}  // namespace dentwell
