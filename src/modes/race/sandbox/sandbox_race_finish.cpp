/*
 * Turns a car's arrival in the win zone into a result. `Init` ties the controller to one race's
 * zone, timer and placing, and `AllowFinish` must follow it, since `Init` shuts the gate again.
 * The player's arrival then registers the finish, offers the time to the save, shows the win panel
 * and raises `OnCompleteRace`. The panel's buttons come back as events to `Retry` or `Continue`,
 * which both let go of the race, and `Retry` begins one anew.
 */
#include "modes/race/sandbox/sandbox_race_finish.h"

#include "framework/scenes/scene_loader.h"
#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/race_kit/race_place_controller.h"
#include "modes/race/race_kit/race_start.h"
#include "modes/race/race_kit/racer.h"
#include "modes/race/sandbox/race_holder.h"
#include "modes/race/sandbox/race_timer.h"
#include "modes/race/sandbox/sandbox_race_controller.h"
#include "modes/race/skill_test/result_blocks.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"
#include "vehicle/drivers/race_ai_control.h"

namespace dentwell {
namespace {

const Registered<RaceWinPanel, RaceLosePanel, SandBoxRaceFinishController> kTypes;

}  // namespace

void RaceWinPanel::Describe(Fields& fields) {
    fields.Required("_recordsPanel", recordsPanel);
    fields.Required("_rewardPanel", rewardPanel);
    fields.Required("_moneyDisplay", moneyDisplay);
    fields.Required("_completeText", completeText);
    fields.Required("_racePlaceText", racePlaceText);
    fields.Required("_raceDistanceText", raceDistanceText);
    fields.Required("_raceTimeText", raceTimeText);
    fields.Required("_totalLabel", totalLabel);
    fields.Required("_rightButton", rightButton);
    fields.Required("_leftButton", leftButton);
    fields.Required("_rightButtonText", rightButtonText);
    fields.Required("_leftButtonText", leftButtonText);
    // Both colours have defaults in the header, unlike the references above.
    fields.Optional("_greenColor", greenColor);
    fields.Optional("_greyColor", greyColor);
}

void RaceWinPanel::OnEnable() {
    leftButton->onClick.Add(this, &RaceWinPanel::LeftClicked);
    rightButton->onClick.Add(this, &RaceWinPanel::RightClicked);
}

void RaceWinPanel::OnDisable() {
    if (leftButton) leftButton->onClick.Remove(this, &RaceWinPanel::LeftClicked);
    if (rightButton) rightButton->onClick.Remove(this, &RaceWinPanel::RightClicked);
}

// Fills in the texts for either outcome, then shows the records and pays only for first place. It
// pays on each winning call, so the caller must call it once a race; `finishAllowed` sees to that.
void RaceWinPanel::Show(std::span<const float> timeList, int insertIndex, float raceTime, bool isNewRecord,
                        int racePlace, float raceDistance) {
    gameObject().SetActive(true);
    Log::Info("isNewRecord: {}", isNewRecord ? "True" : "False");
    if (isNewRecord) rewardPanel->ShowAdditionalReward();
    raceDistanceText->SetText(fmt::format("Distance: {:.1f} m", raceDistance));
    racePlaceText->SetText(fmt::format("Place {}", racePlace));
    raceTimeText->SetText(fmt::format("Time: {}", MinutesAndSeconds(raceTime)));
    // An `insertIndex` of -1 means that this time did not enter the list.
    recordsPanel->UpdateRecordsText(timeList, insertIndex, {});
    const bool won = racePlace == 1;
    recordsPanel->gameObject().SetActive(won);
    rewardPanel->gameObject().SetActive(won);
    totalLabel->SetActive(won);
    completeText->SetText(won ? "You Win!" : "You Lose!");
    SetButtons(won);
    // A loss ends here, with place, distance and time on view but no records, reward or money.
    // Place 2 gives "You Lose!" even if the time entered the list.
    if (!won) return;
    recordsPanel->Show();
    rewardPanel->Show();
    moneyDisplay->AddMoney(rewardPanel->TotalReward());
}

void RaceWinPanel::SetButtons(bool won) {
    leftButtonText->SetText("Retry");
    rightButtonText->SetText("Continue");
    leftButton->GetComponent<Image>()->SetColor(won ? greyColor : greenColor);
    rightButton->GetComponent<Image>()->SetColor(won ? greenColor : greyColor);
    // The actions are the same after a win and a loss; only the colours change sides.
    leftButtonAction = {this, [this] { OnRetryClicked.Raise(); }};
    rightButtonAction = {this, [this] { OnContinueClicked.Raise(); }};
}

// The action runs before `Hide`, so a retry calls `BeginRace` while this panel is still active.
void RaceWinPanel::LeftClicked() {
    if (leftButtonAction) leftButtonAction();
    Hide();
}

void RaceWinPanel::RightClicked() {
    if (rightButtonAction) rightButtonAction();
    Hide();
}

// Hides the two inner panels as well, even after a loss, when `Show` had left them inactive.
void RaceWinPanel::Hide() {
    gameObject().SetActive(false);
    recordsPanel->Hide();
    rewardPanel->Hide();
}

void RaceLosePanel::Describe(Fields& fields) {
    fields.Required("_closeButton", closeButton);
    fields.Required("_raceNameText", raceNameText);
}

void RaceLosePanel::OnEnable() { closeButton->onClick.Add(this, &RaceLosePanel::Hide); }
void RaceLosePanel::OnDisable() {
    if (closeButton) closeButton->onClick.Remove(this, &RaceLosePanel::Hide);
}

void RaceLosePanel::Show(const std::string& raceName) {
    raceNameText->SetText(raceName);
    gameObject().SetActive(true);
}

void RaceLosePanel::Hide() { gameObject().SetActive(false); }

void SandBoxRaceFinishController::Describe(Fields& fields) {
    fields.Required("_sandBoxRaceController", sandBoxRaceController);
    fields.Required("_raceWinPanel", raceWinPanel);
}

void SandBoxRaceFinishController::OnEnable() {
    raceWinPanel->OnRetryClicked.Add(this, &SandBoxRaceFinishController::Retry);
    raceWinPanel->OnContinueClicked.Add(this, &SandBoxRaceFinishController::Continue);
}

// Disabling also drops the win zone's events. `OnEnable` restores only the panel's, so the zone is
// heard again after the next `Init`.
void SandBoxRaceFinishController::OnDisable() {
    if (raceWinPanel) {
        raceWinPanel->OnRetryClicked.Remove(this, &SandBoxRaceFinishController::Retry);
        raceWinPanel->OnContinueClicked.Remove(this, &SandBoxRaceFinishController::Continue);
    }
    StopListening();
}

void SandBoxRaceFinishController::Init(RaceHolder& holder, RaceTimer& timer, RacePlaceController& places) {
    // Uses the old `raceHolder`, so it must come before the field is overwritten. Otherwise the
    // former zone would keep its handlers, and a retry of the same race would add them twice.
    StopListening();
    raceHolder = &holder;
    raceTimer = &timer;
    racePlaceController = &places;
    finishAllowed = false;
    holder.WinZoneTrigger().OnPlayerDetected.Add(this, &SandBoxRaceFinishController::PlayerFinished);
    holder.WinZoneTrigger().OnEnemyDetected.Add(this, &SandBoxRaceFinishController::EnemyFinished);
}

// Leaves `raceHolder` set, because `Init` replaces it and `CloseCompletePanel` clears it. Without
// a race it does nothing.
void SandBoxRaceFinishController::StopListening() {
    if (!raceHolder) return;
    raceHolder->WinZoneTrigger().OnPlayerDetected.Remove(this, &SandBoxRaceFinishController::PlayerFinished);
    raceHolder->WinZoneTrigger().OnEnemyDetected.Remove(this, &SandBoxRaceFinishController::EnemyFinished);
}

void SandBoxRaceFinishController::PlayerFinished(Collider& car) {
    // Arrivals are ignored before `AllowFinish`, after the first finish, and while the race's
    // finish view is not active.
    if (!raceHolder || !finishAllowed || !raceHolder->IsFinishViewActive()) return;
    finishAllowed = false;
    Log::Info("Player finished");
    const Ref<Racer> racer = car.gameObject().GetComponent<Racer>();
    if (!racer) return;
    // Registered before `PlaceInRace` is read below, so that the place passed on already takes
    // this finish into account.
    racePlaceController->RegisterFinish(*racer);
    PlayerComplete(racer->PlaceInRace(), racer->TotalDistanceTraveled());
    // Raised last, when the time has been saved and the panel filled, so listeners find the result
    // settled.
    OnCompleteRace.Raise();
}

void SandBoxRaceFinishController::PlayerComplete(int place, float distance) {
    const std::string& raceId = raceHolder->RaceId();
    const Zelq::Scenes scene = Zelq::SceneLoader::GetCurrentScene();
    // Read once, so that the record, the comparison and the panel all use the same time.
    const float raceTime = raceTimer->ElapsedTime();
    const Ref<SaveManager> save = SaveManager::instance();
    if (!save) {
        // Without a save there are no best times to list and no new record, but the panel still
        // appears and a win is still paid.
        raceWinPanel->Show({}, 0, raceTime, false, place, distance);
        return;
    }
    const std::optional<int> insertIndex = save->TryAddRaceRecord(scene, raceId, raceTime);
    // Fetched after the attempt to add, so the list handed to the panel already holds this time if
    // it was accepted.
    const RaceRecord& record = save->GetOrCreateRaceRecord(scene, raceId);
    // Entering the list is not enough: a time accepted lower down has an index but is no new best.
    const bool isNewRecord = insertIndex.has_value() && record.IsNewBestTime(raceTime);
    save->Save();
    raceWinPanel->Show(record.TimeList, insertIndex.value_or(-1), raceTime, isNewRecord, place, distance);
}

// Not held back by `finishAllowed`: bots that arrive after the player are still placed and stopped
// until the zone's events are dropped. The two lookups are independent, so a car with only one of
// the components gets only that half.
void SandBoxRaceFinishController::EnemyFinished(Collider& car) {
    Log::Info("Enemy finished");
    if (const Ref<Racer> racer = car.gameObject().GetComponent<Racer>()) racePlaceController->RegisterFinish(*racer);
    if (const Ref<Vorn::RaceAIControl> bot = car.gameObject().GetComponent<Vorn::RaceAIControl>()) StopRacingBot(*bot);
}

void SandBoxRaceFinishController::CloseCompletePanel() {
    // Must precede the clearing of `raceHolder`, through which the zone is reached.
    StopListening();
    raceHolder = {};
}

void SandBoxRaceFinishController::Retry() {
    // Kept because `CloseCompletePanel` empties the field. It only tells whether there was a race
    // to repeat; `BeginRace` takes no argument.
    const Ref<RaceHolder> holder = raceHolder;
    CloseCompletePanel();
    if (holder) sandBoxRaceController->BeginRace();
}

}  // namespace dentwell
