/*
 * Runs the pinata night from the first tick of the clock to the end panel. Wrecks and falls into
 * the magma both cost a life, and the last life or the end of the clock leads to GameOver, which
 * acts once. It freezes the count, shows the panel, banks the points and tells the listeners.
 * After that the flying rewards raise the total on the panel one by one, and a watched video pays
 * the count again.
 */
#pragma once

#include <string_view>

#include "gameplay/cars/car_respawn_manager.h"
#include "modes/events/halloween/floating_reward.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/magma.h"
#include "modes/events/halloween/pinata.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "save/save_manager.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {

/// The pinata night: lives, a clock, the pinata worth five, and small pumpkins thrown into the arena.
class PinataLevelController : public Component {
public:
    /// At the end of the game over.
    Event<> OnGameOver;

    void Describe(Fields& fields) override {
        fields.Required("pinataManager", pinataManager);
        fields.Required("livesManager", livesManager);
        fields.Required("carRespawnManager", carRespawnManager);
        fields.Required("magma", magma);
        fields.Required("timer", timer);
        fields.Required("pointsDisplay", pointsDisplay);
        fields.Required("loserPanel", loserPanel);
        fields.Required("gameOverCamera", gameOverCamera);
        fields.Required("inputUI", inputUI);
        fields.Required("carModel", carModel);
        fields.Required("floatingRewardAnimator", floatingRewardAnimator);
        fields.Optional("levelTime", levelTime);
    }

    /// Lives lost to a wreck rather than to the magma.
    int Wrecks() const { return wrecks; }

    /// The listeners that only subscribe come before the car is made, so that they hear it.
    int ExecutionOrder() const override { return CarModel::kExecutionOrder - 1; }

private:
    void OnEnable() override {
        pinataManager->OnPinataDestroyed.Add(this, &PinataLevelController::AddPoints);
        livesManager->OnAllLivesLost.Add(this, &PinataLevelController::LivesLost);
        timer->OnTimeEnd.Add(this, &PinataLevelController::TimeEnded);
        magma->OnPlayerDetected.Add(this, &PinataLevelController::OnCarFall);
        loserPanel->OnPumpkinsDoubledByAds.Add(this, &PinataLevelController::DoublePoints);
        carModel->OnCarControllerLoaded.Add(this, &PinataLevelController::CarLoaded);
        floatingRewardAnimator->OnFloatingItemEndReach.Add(this, &PinataLevelController::IncreaseTotalPoints);
    }

    void OnDisable() override {
        if (pinataManager) pinataManager->OnPinataDestroyed.RemoveAll(this);
        if (livesManager) livesManager->OnAllLivesLost.RemoveAll(this);
        if (timer) timer->OnTimeEnd.RemoveAll(this);
        if (magma) magma->OnPlayerDetected.RemoveAll(this);
        if (loserPanel) loserPanel->OnPumpkinsDoubledByAds.RemoveAll(this);
        if (carModel) carModel->OnCarControllerLoaded.RemoveAll(this);
        if (floatingRewardAnimator) floatingRewardAnimator->OnFloatingItemEndReach.RemoveAll(this);
    }

    void Start() override {
        timer->StartTimer(levelTime);
        // From here on the shown total is a copy of its own: banking does not change it, and each
        // reward item that arrives adds one, so 40 becomes 41.
        totalPoints = HalloweenPointsCollected();
        loserPanel->SetTotalPointsText(totalPoints);
    }

    void OnDestroy() override {
        // A night left before its end still banks what was collected. After a game over the same
        // points are already in the save, so the flag keeps them from being added twice.
        if (!gameOver && SaveManager::instance()) AddPointsToSave(pointsDisplay->Collected());
        // This subscription is made in CarLoaded and not in OnEnable, so it is undone here and not
        // in OnDisable.
        if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
    }

    void CarLoaded(Vorn::CarController& loaded) {
        car = loaded;
        if (!car->CarHealth()) return;
        // Removed before it is added, because the same car may be announced more than once, and
        // two subscriptions would take two lives for one wreck.
        car->CarHealth()->OnDie.Remove(this, &PinataLevelController::HadlePlayerDeath);
        car->CarHealth()->OnDie.Add(this, &PinataLevelController::HadlePlayerDeath);
    }

    void HadlePlayerDeath() {
        ++wrecks;
        OnCarFall();
    }

    void OnCarFall() {
        inputUI->SetActive(false);
        // Must come before the check below. Losing the last life raises OnAllLivesLost, which runs
        // GameOver and sets gameOver inside this call. With three lives, the first two falls bring
        // the car back and the third does not.
        livesManager->LoseLife();
        if (!gameOver) carRespawnManager->RespawnCar();
    }

    void AddPoints(int value) {
        // A pinata broken after the end pays nothing, so the counter stays at what was banked.
        if (!gameOver) pointsDisplay->AddPoints(value);
    }

    void LivesLost() { GameOver("halloween.no_lives"); }
    void TimeEnded() { GameOver("time_is_up"); }

    /// Ends the night once; the panel says why, by the texts table's key.
    void GameOver(std::string_view reason) {
        // The first reason wins: if the clock runs out just after the last life is lost, the panel
        // still speaks of the lives.
        if (std::exchange(gameOver, true)) return;
        inputUI->SetActive(false);
        timer->Pause();
        gameOverCamera->SetActive(true);
        // Taken once, so the message, the flying rewards and the banked points all agree. The
        // callback below holds its own copy, as it runs later.
        const int count = pointsDisplay->Collected();
        loserPanel->SetReason(std::string(reason));
        // With nothing collected the panel reads "+0" and the doubling button stays hidden, as
        // there is nothing to double.
        loserPanel->Show(fmt::format("+{}", count),
                         {this, [this, count] { floatingRewardAnimator->AnimateReward(count); }}, count > 0);
        AddPointsToSave(count);
        // Raised last, so listeners hear it when the panel is already opening and the points have
        // been handed to the save.
        OnGameOver.Raise();
    }

    static void AddPointsToSave(int points) { BankHalloweenPoints(points); }

    void IncreaseTotalPoints() { loserPanel->SetTotalPointsText(++totalPoints); }

    // PayDoubling adds to the counter directly, since AddPoints refuses once the night is over. It
    // runs first, and the number it returns is what flies: with 12 collected, 12 more are sent to
    // the total.
    void DoublePoints() { floatingRewardAnimator->AnimateReward(loserPanel->PayDoubling(*pointsDisplay, "+")); }

    Ref<PinataManager> pinataManager;
    Ref<LivesManager> livesManager;
    Ref<CarRespawnManager> carRespawnManager;
    Ref<Magma> magma;
    Ref<TimerDisplay> timer;
    Ref<HalloweenPointsDisplay> pointsDisplay;
    Ref<HalloweenLoserPanel> loserPanel;
    Ref<GameObject> gameOverCamera;
    Ref<GameObject> inputUI;
    Ref<CarModel> carModel;
    Ref<FloatingRewardAnimator> floatingRewardAnimator;
    float levelTime = 180;  // seconds

    // The car last announced by the model; empty until then, which is why OnDestroy checks it.
    Ref<Vorn::CarController> car;
    bool gameOver = false;
    int totalPoints = 0;
    int wrecks = 0;
};

}  // namespace dentwell
