/*
 * Runs the chest level as a chain of events. Start parks the car, and after a short delay NextWave
 * asks the spawner for a wave; OnWaveSpawned then returns the controls and sets the clock going.
 * Completing a wave pauses both, pays a bonus during the fade and leads to the next wave or to
 * GameWon. A time-out or a wreck leads to the lose panel instead, whose events bring play back.
 * The stop and pause calls on one path have to be matched by resume calls on another.
 */
#include "modes/race/chest_search/search_level_controller.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "framework/localization/localization_manager.h"
#include "modes/race/chest_search/check_points_manager.h"
#include "modes/race/chest_search/chest_hud.h"
#include "modes/race/chest_search/chest_spawner.h"
#include "modes/race/chest_search/end_panels.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "player/consumables/consumable_item.h"
#include "player/consumables/consumable_items_panel.h"
#include "player/hud/money_display.h"
#include "player/hud/timer_display.h"
#include "player/widgets/notices.h"
#include "player/widgets/panels.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_sender.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

using Self = SearchLevelController;

const Registered<SearchLevelController> kTypes;

constexpr float kStartDelay = 1;  // real seconds before the first wave
constexpr float kWaveFade = 2;    // each way's length passed to the fade, which halves it
constexpr float kLastWaveFadeOut = 4;
constexpr float kBonusIn = 0.2f, kBonusOut = 5;
constexpr float kBonusGivesWay = 0.4f;  // seconds the bonus takes to go once the next wave's title comes in
constexpr float kConsumableTime = 180;  // seconds
constexpr float kCarryHold = 0.2f;      // seconds the carried car is held still
constexpr auto kPack = static_cast<CarPack>(SearchLevelController::kUnlockedCarPack);

// Counts on the ranks being numbered in a row in the order of the waves.
ChestRank After(ChestRank rank) { return static_cast<ChestRank>(static_cast<int>(rank) + 1); }

}  // namespace

void SearchLevelController::Describe(Fields& fields) {
    fields.Optional("timeForWave", timeForWave);
    fields.Required("spawner", spawner);
    fields.Required("carModelLoader", carModelLoader);
    fields.Required("mobileInputUI", mobileInputUI);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("collectedMoneyText", collectedMoneyText);
    fields.Required("timer", timer);
    fields.Optional("clockPlate", clockPlate);
    fields.Required("screenFade", screenFade);
    fields.Required("extraRewardText", extraRewardText);
    fields.Required("winPanel", winPanel);
    fields.Required("losePanel", losePanel);
    fields.Required("consumableItemsPanel", consumableItemsPanel);
    fields.Required("carPackRewardPanel", carPackRewardPanel);
    fields.Required("checkPointsManager", checkPointsManager);
    fields.Optional("startFromRank", startFromRank);
}

std::string SearchLevelController::GetLocalizedString(std::string_view key) {
    return Zelq::LocalizationManager::GetString(key);
}

void SearchLevelController::OnEnable() {
    spawner->OnChestCollect.Add(this, &Self::CollectChest);
    spawner->OnWaveComplete.Add(this, &Self::WaveComplete);
    spawner->OnWaveSpawned.Add(this, &Self::OnWaveSpawned);
    timer->OnTimeEnd.Add(this, &Self::TimeEnd);
    consumableItemsPanel->OnConsumableUseClick.Add(this, &Self::ConsumableUsed);
    checkPointsManager->OnMoveToCheckpointClick.Add(this, &Self::MoveCarToCheckpointClick);
}

void SearchLevelController::OnDisable() {
    if (spawner) {
        spawner->OnChestCollect.RemoveAll(this);
        spawner->OnWaveComplete.RemoveAll(this);
        spawner->OnWaveSpawned.RemoveAll(this);
    }
    if (timer) timer->OnTimeEnd.RemoveAll(this);
    if (consumableItemsPanel) consumableItemsPanel->OnConsumableUseClick.RemoveAll(this);
    if (checkPointsManager) checkPointsManager->OnMoveToCheckpointClick.RemoveAll(this);
}

// The subscription to the car's death is made in Start and not in OnEnable, so it is dropped here
// and not in OnDisable. The car or its health may already be gone.
void SearchLevelController::OnDestroy() {
    const Ref<Vorn::CarController> car = carModelLoader ? carModelLoader->CurrentCarController() : nullptr;
    if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
}

void SearchLevelController::Start() {
    CarHealth& health = *carModelLoader->CurrentCarController()->CarHealth();
    health.ShowPlayerHealth();
    health.OnDie.Add(this, &Self::CarCrashed);
    _spawnPoint = spawner->GetFirstChestCarSpawnPoint();
    // Holds the rank before the one to start from, because NextWave adds one: starting from rank 3
    // stores 2, and After turns that back into 3.
    _completedWaveRank = startFromRank == ChestRank::None ? ChestRank::None
                                                          : static_cast<ChestRank>(static_cast<int>(startFromRank) - 1);
    StopCar();
    StartRoutine(StartAfterDelay());
}

Routine SearchLevelController::StartAfterDelay() {
    co_await RealSeconds(kStartDelay);
    NextWave();
}

void SearchLevelController::FixedUpdate() {
    const Ref<Vorn::CarController> car = carModelLoader->CurrentCarController();
    if (!car) return;
    Rigidbody& body = *car->RB();
    // A car that has fallen to this height loses its speed first, or it would carry the fall into
    // its new place.
    if (body.Position().y <= CarYPositionToRespawn) {
        body.SetVelocity({});
        body.SetPosition(carModelLoader->transform().Position());
        body.SetRotation(carModelLoader->transform().Rotation());
    }
    // Places the car once, in the first physics step after Start has set the spawn point. It comes
    // after the fall check, so the spawn point wins if both apply in one step.
    if (!_isSpawned && _spawnPoint) {
        _isSpawned = true;
        body.SetPosition(_spawnPoint->Position());
        body.SetRotation(_spawnPoint->Rotation());
    }
}

// Takes the controls away as well as the speed, so each caller needs a later step that shows
// mobileInputUI again.
void SearchLevelController::StopCar() {
    const Ref<Vorn::CarController> car = carModelLoader->CurrentCarController();
    if (!car) return;
    mobileInputUI->SetActive(false);
    car->RB()->SetVelocity({});
}

void SearchLevelController::PauseTimer() {
    timer->Pause();
    timer->SetTextVisible(false);
    if (clockPlate) clockPlate->SetActive(false);
}

// The counterpart of PauseTimer: the text and the optional plate come back together with the
// running clock.
void SearchLevelController::ResumeTimer() {
    timer->SetTextVisible(true);
    if (clockPlate) clockPlate->SetActive(true);
    timer->Resume();
}

void SearchLevelController::ResumeGame() {
    mobileInputUI->SetActive(true);
    ResumeTimer();
}

void SearchLevelController::NextWave() {
    extraRewardText->GiveWay(kBonusGivesWay);
    spawner->StartNewWave(After(_completedWaveRank));
}

void SearchLevelController::OnWaveSpawned() {
    mobileInputUI->SetActive(true);
    if (timer->IsActive()) {
        // Later waves add to the time that is left, in proportion to the waves done: with
        // timeForWave at 60, finishing wave 1 adds 60 and finishing wave 2 adds 120. An inactive
        // timer starts with the plain 60.
        timer->AddTime(timeForWave * static_cast<float>(_completedWaveRank), true);
    } else {
        timer->StartTimer(timeForWave);
    }
    ResumeTimer();
}

void SearchLevelController::CollectChest(Chest& chest) {
    if (IsOver()) return;
    moneyDisplay->AddMoney(chest.RewardValue());
    collectedMoneyText->ShowText(fmt::format(" + {}$", chest.RewardValue()));
}

void SearchLevelController::WaveComplete(ChestRank rank) {
    if (IsOver()) return;
    // The last chest touched as the time ran out counts once the player has bought more time.
    if (_isTimeUp) {
        _waveCompletedAtTimeUp = rank;
        return;
    }
    // Set before the fade starts, because ShowWaveBonus, NextWave and OnWaveSpawned all read it
    // later.
    _completedWaveRank = rank;
    PauseTimer();
    StopCar();
    const bool last = rank == LastWaveType;
    screenFade->FadeInOut(kWaveFade, last ? kLastWaveFadeOut : kWaveFade, {this, &Self::ShowWaveBonus},
                          {this, [this, last] { last ? GameWon() : NextWave(); }});
}

void SearchLevelController::ShowWaveBonus() {
    const int wave = static_cast<int>(_completedWaveRank);
    // The bonus grows with the wave: wave 3 pays three times extraReward.
    const int bonus = wave * extraReward;
    extraRewardText->ShowText(
        fmt::format("{} {} {} \n{} + {}", GetLocalizedString(waveTextKey), wave, GetLocalizedString(completeTextKey),
                    GetLocalizedString(rewardTextKey), bonus),
        kBonusIn, kBonusOut);
    moneyDisplay->AddMoney(bonus);
}

// Relies on WaveComplete having paused the timer, so the time on the panel is the time played. The
// pack's event, unlock and panel come with the first win only; later wins find the pack unlocked
// and go straight to the win panel.
void SearchLevelController::GameWon() {
    _isWon = true;
    const Ref<SaveManager> save = SaveManager::instance();
    if (!save->GetCarPackUnlockStatus(kPack)) {
        AnalyticsSender::instance()->Send(AnalyticsSender::CustomEventName, "RusCarPackAchieved", true);
        save->UnlockCarPack(kPack);
        carPackRewardPanel->Show();
    }
    winPanel->SetRewardText(fmt::format("{} - {}", GetLocalizedString(timeTextKey), timer->GetTotalSpentTime()));
    winPanel->Show({});
}

// Extra time is offered once a level. The first time-out sets _isTimeUp and waits for the offer;
// once TimeAdded has set _extraTimeUsed, the next one is final and shows the panel without an
// offer.
void SearchLevelController::TimeEnd() {
    if (IsOver()) return;
    StopCar();
    if (_extraTimeUsed) {
        _isFinallyLost = true;
        losePanel->SetTitle(ChestSearchLosePanel::timeOutTitleKey);
        losePanel->Show({});
        return;
    }
    _isTimeUp = true;
    losePanel->ShowTimeEnd();
    losePanel->OnTimeAdded.Add(this, &Self::TimeAdded);
}

void SearchLevelController::TimeAdded() {
    _extraTimeUsed = true;
    losePanel->OnTimeAdded.Remove(this, &Self::TimeAdded);
    // The clock has to start before a held-back wave is completed below, because WaveComplete
    // pauses it again for the fade.
    timer->StartTimer(extraTime);
    mobileInputUI->SetActive(true);
    // Must be cleared before the next line, or WaveComplete would store the rank once more instead
    // of ending the wave. The exchange empties the stored rank before the call, so it is replayed
    // only once.
    _isTimeUp = false;
    if (_waveCompletedAtTimeUp != ChestRank::None) WaveComplete(std::exchange(_waveCompletedAtTimeUp, ChestRank::None));
}

// Unlike the time offer, this one has no once-only flag, so a later wreck brings it again.
// CarRestored removes the subscription, which keeps it from piling up from wreck to wreck.
void SearchLevelController::CarCrashed() {
    if (IsOver()) return;
    StopCar();
    PauseTimer();
    losePanel->ShowCarCrashed();
    losePanel->OnCarRestored.Add(this, &Self::CarRestored);
}

void SearchLevelController::CarRestored() {
    losePanel->OnCarRestored.Remove(this, &Self::CarRestored);
    ResumeTimer();
    mobileInputUI->SetActive(true);
    carModelLoader->RecoverCar();
}

void SearchLevelController::ConsumableUsed(ConsumableItem& item) {
    // A boost that would do nothing now, as a repair of a whole car, stays the player's.
    if (!WouldHelp(item.Type(), *carModelLoader->CurrentCarController()))
        return PlayInterfaceSound(SoundNames::UiError);
    // The item is given up only after the check above, and before its effect is applied.
    consumableItemsPanel->SetItemPurchased(item, false);
    switch (item.Type()) {
        case ConsumableType::Time:
            return timer->AddTime(kConsumableTime, true);
        case ConsumableType::Health:
            return carModelLoader->RecoverCar();
        case ConsumableType::Nitro:
            return carModelLoader->CurrentCarController()->FillBoost();
        default:
            return;
    }
}

// The car and the clock stand still while the ad is up. The target is kept in a member because the
// carry starts later, from the reward's callback; the other callback just resumes the game where
// the car stands.
void SearchLevelController::MoveCarToCheckpointClick(Transform& target) {
    StopCar();
    PauseTimer();
    _atCheckPointPosition = target;
    AdsManager::ShowRewardedAd({this, &Self::CarryRewarded}, {this, &Self::ResumeGame});
}

void SearchLevelController::CarryRewarded() {
    // A carry still in its hold is stopped first, or its last step would make the body dynamic
    // again in the middle of the new hold.
    carrying.Stop();
    carrying = StartRoutine(CarryToCheckpoint());
    ResumeGame();
}

Routine SearchLevelController::CarryToCheckpoint() {
    Rigidbody& body = *carModelLoader->CurrentCarController()->RB();
    // A kinematic body is not moved by forces or gravity, so the car stays exactly at the
    // checkpoint for the 0.2 s hold. Play has already resumed by then, and the last step gives the
    // car back to the physics.
    body.SetKinematic(true);
    body.SetPosition(_atCheckPointPosition->Position());
    body.SetRotation(_atCheckPointPosition->Rotation());
    co_await Seconds(kCarryHold);
    body.SetKinematic(false);
}

}  // namespace dentwell
