/*
 * Turns the events of a drift level into saved points, unlocks and an end panel. The missions
 * manager reports a finish or a time-out, the score system reports gains and the car reports its
 * death; whichever ends the run first claims it through EndRun, and later ends are dropped. A free
 * ride then goes through FreeRideComplete to its own win or lose panel. A mission goes through
 * FinishRace to the win panel, or to the wasted panel after a wreck. Start launches Begin, which
 * hooks the car and fills the unlock bar after a short wait.
 */
#include "modes/race/drift/drift_level_controller.h"

#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/drift/drift_score_system.h"
#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/drift/drift_free_ride_lose_panel.h"
#include "modes/race/drift/drift_missions.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/hud/wasted_panel.h"
#include "player/widgets/panels.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_sender.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/car_lighting.h"
#include "vehicle/health/car_health.h"

namespace dentwell {

const Registered<DriftLevelController> kTypes;

namespace {

// Needs a SaveManager to exist already, as the instance is dereferenced untested.
SaveManager& Save() { return *SaveManager::instance(); }
DriftPointProgressData& Progress() { return Save().DriftPointsProgressData; }

// The mission's "Time's up!" stands this long before the result panel covers the middle of the screen.
constexpr float kTimesUpSeconds = 1.5f;

}  // namespace

// The optional wastedPanel and pauseMenuBatton are tested for null wherever they are used below;
// new uses must do the same.
void DriftLevelController::Describe(Fields& fields) {
    fields.Required("missionsManager", missionsManager);
    fields.Required("winPanel", winPanel);
    fields.Optional("wastedPanel", wastedPanel);
    fields.Required("freeRideWinPanel", freeRideWinPanel);
    fields.Required("freeRideLosePanel", freeRideLosePanel);
    fields.Required("scoreSystem", scoreSystem);
    fields.Required("carLoader", carLoader);
    fields.Required("carUnlockProgressSlider", carUnlockProgressSlider);
    fields.Required("needPointsText", needPointsText);
    fields.Optional("pauseMenuBatton", pauseMenuBatton);
    fields.Optional("enableCarLights", enableCarLights);
    fields.Optional("cameraFarClipPlane", cameraFarClipPlane);
    fields.Optional("waterTriggers", waterTriggers);
}

// Also true when the manager found no mission, since it then reports FreeRide.
bool DriftLevelController::IsFreeRide() const { return missionsManager->IsFreeRide(); }

// A restart of the level credits the last run's points here; from the menu the garage does it.
void DriftLevelController::Awake() {
    using namespace Zelq::SceneLoaderBase;
    // The same scene name twice means a restart. With 1200 current and 300 new points the save
    // then holds 1500 and 0; the zero keeps the 300 from being credited again. This has to come
    // before ShowProgress, which reads CurrentDriftPoints for the bar.
    if (GetPreviousSceneName() != GetCurrentSceneName()) return;
    Progress().CurrentDriftPoints += Progress().NewEarnedPoints;
    Progress().NewEarnedPoints = 0;
    Save().Save();
}

void DriftLevelController::OnEnable() {
    missionsManager->OnFinishReached.Add(this, &DriftLevelController::OnFinishReached);
    missionsManager->OnTimeExpired.Add(this, &DriftLevelController::OnTimeExpired);
    for (const auto& water : waterTriggers) water->OnPlayerDetected.Add(this, &DriftLevelController::CarInWater);
    // The mode must be known by now: the manager picks its mission in Awake and has an earlier
    // execution order than this component.
    if (IsFreeRide()) scoreSystem->OnScoreUpdated.Add(this, &DriftLevelController::SaveScoreUpdate);
    freeRideLosePanel->OnDoublePointsButtonClicked.Add(this, &DriftLevelController::DoublePointsForAdClick);
}

// Each reference is tested because the other objects may be destroyed before this one.
void DriftLevelController::OnDisable() {
    if (missionsManager) missionsManager->OnFinishReached.RemoveAll(this);
    if (missionsManager) missionsManager->OnTimeExpired.RemoveAll(this);
    for (const auto& water : waterTriggers) {
        if (water) water->OnPlayerDetected.RemoveAll(this);
    }
    if (scoreSystem) scoreSystem->OnScoreUpdated.RemoveAll(this);
    if (freeRideLosePanel) freeRideLosePanel->OnDoublePointsButtonClicked.RemoveAll(this);
}

void DriftLevelController::OnDestroy() {
    // The death handler is added in Begin, not in OnEnable, so it is taken off here and outlasts a
    // mere disabling.
    const auto car = carLoader ? carLoader->CurrentCarController() : nullptr;
    if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
    Zelq::OrderedViewsManager::RemoveView(winPanel);
    Zelq::OrderedViewsManager::RemoveView(freeRideWinPanel);
    Zelq::OrderedViewsManager::RemoveView(freeRideLosePanel);
}

Routine DriftLevelController::Begin() {
    // The wasted panel would show itself on any wreck; this controller decides when it may.
    if (wastedPanel) wastedPanel->gameObject().SetActive(false);
    // The car is looked up after this wait, and the bar is filled after it too. Without a car the
    // lights and the death handler are skipped, but the camera and the bar are still set up.
    co_await Seconds(0.5f);
    const auto car = carLoader->CurrentCarController();
    if (car) {
        const auto lighting = car->GetComponent<Vorn::CarLighting>();
        if (enableCarLights && lighting) lighting->SetActiveMainLights(true);
        if (car->CarHealth()) car->CarHealth()->OnDie.Add(this, &DriftLevelController::Die);
    }
    if (const auto camera = Camera::Main()) camera->farClip = cameraFarClipPlane;
    ShowProgress();
}

void DriftLevelController::ShowProgress() {
    const int current = Progress().CurrentDriftPoints;
    const int price = Progress().DriftPointsToUnlockNextCar;
    // A price of 0 means that no car is left to unlock. The early return then leaves needPoints at
    // 0, which switches off the bar and the NewEarnedPoints count in SaveScoreUpdate.
    const bool shown = IsFreeRide() && price > 0;
    carUnlockProgressSlider->gameObject().SetActive(shown);
    needPointsText->gameObject().SetActive(shown);
    if (!shown) return;
    needPoints = price;
    carUnlockProgressSlider->SetMaxValue(static_cast<float>(price));
    carUnlockProgressSlider->SetValueWithoutNotify(static_cast<float>(current));
    needPointsText->SetText(fmt::format("/{}", price));
    scoreSystem->SetDriftScore(current);
    if (current >= price) Log::Error("Collect car button should be active now.");
}

// Falling into water costs the position but does not end the run.
void DriftLevelController::CarInWater(Collider&) { missionsManager->MoveCarToSpawnPoint(); }

// Books one gain in the save. It is called for each score update of a free ride and once more for
// the doubled points, when the run is already over; isFinished then keeps a full bar from ending
// it again.
void DriftLevelController::SaveScoreUpdate(int gain) {
    if (!IsFreeRide()) return;
    DriftPointProgressData& progress = Progress();
    if (needPoints > 0) {
        carUnlockProgressSlider->SetValueWithoutNotify(carUnlockProgressSlider->Value() + static_cast<float>(gain));
        // With the bar at 4900 of 5000, a gain of 150 reaches the price and wins the run.
        // EndFreeRide begins with a wait, so the gain is still booked and saved below before the
        // panel opens.
        if (!isFinished && static_cast<int>(carUnlockProgressSlider->Value()) >= needPoints) {
            FreeRideComplete(RaceResultType::Win);
        }
        progress.NewEarnedPoints += gain;
    }
    progress.TotalDriftPoints += gain;
    // Runs before the save so that an updated LastAnalyticsSendDriftPoints is written along with
    // the total.
    SendDriftPointsAnalytics(progress);
    Save().Save();
}

int DriftLevelController::AnalyticsRound(int totalDriftPoints) {
    return RoundToInt(static_cast<float>(totalDriftPoints) / 100.0f) * 100;
}

void DriftLevelController::SendDriftPointsAnalytics(DriftPointProgressData& data) {
    const int rounded = AnalyticsRound(data.TotalDriftPoints);
    // The step depends on the new rounded total, not on the last one sent. After a report at 900,
    // a total of 1040 rounds to 1000, which now needs a step of 200 and is held back; 1060 rounds
    // to 1100 and is reported.
    const int step = rounded < 1000 ? 100 : rounded < 3000 ? 200 : 500;
    if (rounded - data.LastAnalyticsSendDriftPoints < step) return;
    if (const auto sender = AnalyticsSender::instance())
        sender->SendGlobal(fmt::format("Total_Drift_Points_{}", rounded));
    data.LastAnalyticsSendDriftPoints = rounded;
}

// The exchange sets the flag and hands back its old value, so the first call gets true and later
// ones false. Callers must stop on false, or a second panel would open over the first.
bool DriftLevelController::EndRun() { return !std::exchange(isFinished, true); }

void DriftLevelController::OnFinishReached(DriftMission mission) {
    // The mode is tested first, so that a finish in a free ride does not claim the end of the run.
    if (IsFreeRide() || !EndRun()) return;
    UnlockLevel(static_cast<int>(mission));
    FinishRace(RaceResultType::Win);
}

void DriftLevelController::UnlockLevel(int index) {
    // Replaying a level that is not the newest changes nothing. With 3 levels unlocked, indexes 0
    // to 2 return here, while index 3 raises the stored count to 4.
    if (index < SaveManager::GetUnlockedSkillLevelsCount(SkillLevelType::DriftLevels)) return;
    Preferences::SetInt(SaveManager::DriftLevelsKey, index + 1);
    Save().DriftProgress.UnlockedLevelIndex = index + 1;
    Save().DriftProgress.NewLevelUnlocked = true;
    Save().Save();
}

void DriftLevelController::FinishRace(RaceResultType result) {
    scoreSystem->FinishRace();
    Zelq::OrderedViewsManager::AddView(winPanel, Zelq::OrderedViewsManager::kOnTop);
    // The total is read after the score system's own FinishRace, so the panel shows it as that
    // call left it.
    winPanel->Show(scoreSystem->TotalDriftScore(), result);
}

void DriftLevelController::OnTimeExpired() {
    if (IsFreeRide()) return FreeRideComplete(RaceResultType::Lose);
    // The end is claimed before the wait, so a wreck while the message stands cannot bring up the
    // wasted panel as well.
    if (EndRun()) StartRoutine(LoseAfterTimesUp());
}

Routine DriftLevelController::LoseAfterTimesUp() {
    co_await Seconds(kTimesUpSeconds);
    FinishRace(RaceResultType::Lose);
}

void DriftLevelController::Die() {
    if (IsFreeRide()) return FreeRideComplete(RaceResultType::Die);
    if (!EndRun()) return;
    scoreSystem->FinishRace();
    missionsManager->StopMissionTimer();
    if (!wastedPanel) return;
    // Begin switched this object off, so it has to be active again before it is shown.
    wastedPanel->gameObject().SetActive(true);
    wastedPanel->Show();
}

// The common end of a free ride for a full bar, a time-out and a wreck. Stopping the timer keeps
// it from running on behind the panel.
void DriftLevelController::FreeRideComplete(RaceResultType result) {
    if (!EndRun()) return;
    missionsManager->StopMissionTimer();
    StartRoutine(EndFreeRide(result));
}

Routine DriftLevelController::EndFreeRide(RaceResultType result) {
    co_await Seconds(0.5f);
    if (pauseMenuBatton) pauseMenuBatton->SetInteractable(false);
    if (result == RaceResultType::Win) {
        Zelq::OrderedViewsManager::AddView(freeRideWinPanel, Zelq::OrderedViewsManager::kOnTop);
        freeRideWinPanel->Show();
        co_return;
    }
    // Just a time-out or a wreck gets this far, so the title needs to tell only those two apart.
    // Texts and buttons are set before Show, so the panel never appears with old figures.
    scoreSystem->FinishRace();
    Zelq::OrderedViewsManager::AddView(freeRideLosePanel, Zelq::OrderedViewsManager::kOnTop);
    freeRideLosePanel->SetTitleText(
        Zelq::LocalizationManager::GetString(result == RaceResultType::Lose ? "time_is_up" : "carDestroyed"));
    freeRideLosePanel->SetPointsText(needPoints, scoreSystem->CollectedPointsOnSession(),
                                     scoreSystem->TotalDriftScore());
    // Doubling a run that earned nothing would be a video for nothing.
    if (scoreSystem->CollectedPointsOnSession() <= 0) freeRideLosePanel->HideDoubleButton();
    freeRideLosePanel->Show();
}

void DriftLevelController::DoublePointsForAdClick() {
    // Nothing is doubled on the click itself; the points change when the ads manager calls back.
    AdsManager::ShowRewardedAd({this, &DriftLevelController::DoubleCollectedPoints});
}

void DriftLevelController::DoubleCollectedPoints() {
    // The gain is read and booked before the score system doubles its count. For a run of 300
    // points, 300 more go into the save; in the other order the doubled figure would be booked.
    SaveScoreUpdate(scoreSystem->CollectedPointsOnSession());
    scoreSystem->DoubleCollectedPoints();
    freeRideLosePanel->SetPointsText(needPoints, scoreSystem->CollectedPointsOnSession(),
                                     scoreSystem->TotalDriftScore());
    freeRideLosePanel->HideDoubleButton();
    // With no drift car left to earn there is nothing to collect.
    if (needPoints > 0 && static_cast<int>(carUnlockProgressSlider->Value()) >= needPoints) {
        freeRideLosePanel->ShowCollectCarButton();
    }
}

}  // namespace dentwell
