/*
 * Runs a survival night in which the player scores by breaking pumpkins until the car dies.
 * WarHellLevelController leads: its timer brings first the warning, then the boss, and the death
 * that PlayerDeathHandler passes on stops both and has PumpkinPointsSystem close the night.
 * Meanwhile DestructibleObjectsContainer reports each break to the points system and refills the
 * arena, and BossRespawner moves the boss after hits without asking the controller. Subscriptions
 * made in OnEnable are undone in OnDisable, so a new handler needs both halves.
 */
#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/boss.h"
#include "modes/events/halloween/floating_reward.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// Tells when the player's car dies. It only listens, so it comes before the car is made.
class PlayerDeathHandler : public Component {
public:
    Event<> OnPlayerDied;

    void Describe(Fields& fields) override { fields.Required("carLoader", carLoader); }
    int ExecutionOrder() const override { return CarModel::kExecutionOrder - 1; }

private:
    void OnEnable() override { carLoader->OnCarControllerLoaded.Add(this, &PlayerDeathHandler::CarLoaded); }
    // Until a car has loaded, player is empty, so disabling before that only drops the loader's
    // event.
    void OnDisable() override {
        if (carLoader) carLoader->OnCarControllerLoaded.RemoveAll(this);
        if (player && player->CarHealth()) player->CarHealth()->OnDie.RemoveAll(this);
    }

    // The health is reached through the loaded controller, so the death event is hooked up here
    // and not in OnEnable. A car without health is kept, but no death is reported for it.
    void CarLoaded(Vorn::CarController& car) {
        player = car;
        if (player->CarHealth()) player->CarHealth()->OnDie.Add(this, &PlayerDeathHandler::HandleDeath);
    }

    void HandleDeath() { OnPlayerDied.Raise(); }

    Ref<CarModel> carLoader;
    Ref<Vorn::CarController> player;
};

/// Makes the player's car dent more, or less, in this level than elsewhere.
class PlayerCarDeformMultiplier : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_factor", factor);
        fields.Required("_carSpawner", carSpawner);
    }
    // One step ahead of CarModel, so that CarLoaded is subscribed by the time the car is
    // announced; a later start could miss it and leave the denting unchanged.
    int ExecutionOrder() const override { return CarModel::kExecutionOrder - 1; }

private:
    void OnEnable() override { carSpawner->OnCarControllerLoaded.Add(this, &PlayerCarDeformMultiplier::CarLoaded); }
    void OnDisable() override {
        if (carSpawner) carSpawner->OnCarControllerLoaded.RemoveAll(this);
    }
    void CarLoaded(Vorn::CarController& car) { car.DamageController()->SetDeformMultiplier(factor); }

    float factor = 1;
    Ref<CarModel> carSpawner;
};

/// Keeps so many of the arena's pumpkins out, chosen at random, and puts out another a second after each break.
class DestructibleObjectsContainer : public Component {
public:
    Event<> OnDestructObject;

    void Describe(Fields& fields) override {
        fields.Optional("activeObjectsCount", activeObjectsCount);
        fields.Required("destructibleObjects", destructibleObjects);
        fields.Optional("restoreDestructedDelay", restoreDestructedDelay);
    }

private:
    void OnEnable() override {
        for (const auto& pumpkin : destructibleObjects) {
            pumpkin->OnObjectDestructed.Add(this, &DestructibleObjectsContainer::Broken);
        }
    }
    void OnDisable() override {
        for (const auto& pumpkin : destructibleObjects) {
            if (pumpkin) pumpkin->OnObjectDestructed.RemoveAll(this);
        }
    }

    // Counts every pumpkin as hidden, then lets ShowOne move the starting set over one by one. The
    // smaller of the two numbers wins: with 10 wanted and 4 listed, 4 come out; with 25 listed, 10
    // do.
    void Start() override {
        disabledObjects.assign(destructibleObjects.begin(), destructibleObjects.end());
        activeObjects.clear();
        const std::size_t count = std::min(static_cast<std::size_t>(activeObjectsCount), destructibleObjects.size());
        for (std::size_t i = 0; i < count; ++i) ShowOne();
    }

    void ShowOne() {
        if (disabledObjects.empty()) return;
        const auto chosen = disabledObjects.begin() + Random().Range(0, static_cast<int>(disabledObjects.size()));
        // Copied out of the list first, since the erase below invalidates the iterator and the
        // pumpkin is still needed for activeObjects.
        const Ref<DestructibleObject> pumpkin = *chosen;
        pumpkin->OnSpawn();
        disabledObjects.erase(chosen);
        activeObjects.push_back(pumpkin);
    }

    // The point is scored at once; only the replacement waits.
    void Broken(DestructibleObject& pumpkin) {
        OnDestructObject.Raise();
        StartRoutine(Restore(pumpkin));
    }

    // Takes the Ref by value, so the coroutine holds its own handle across the wait. The broken
    // pumpkin is hidden and put back in place before it rejoins the hidden list, and it rejoins
    // before ShowOne draws, so the same pumpkin may come straight back. When all are out, it is
    // the only one to draw.
    Routine Restore(Ref<DestructibleObject> pumpkin) {
        co_await Seconds(restoreDestructedDelay);
        pumpkin->OnDespawn();
        pumpkin->ReturnToDefaultPosition();
        std::erase(activeObjects, pumpkin);
        // The search keeps a pumpkin from being listed twice, which would double its chance of
        // being drawn and could show it while it is already out.
        if (std::ranges::find(disabledObjects, pumpkin) == disabledObjects.end()) disabledObjects.push_back(pumpkin);
        ShowOne();
    }

    int activeObjectsCount = 10;
    std::vector<Ref<DestructibleObject>> destructibleObjects;
    float restoreDestructedDelay = 1;  // seconds

    // The pool that ShowOne draws from. A broken pumpkin is not in it until its delay has passed.
    std::vector<Ref<DestructibleObject>> disabledObjects;
    std::vector<Ref<DestructibleObject>> activeObjects;
};

/// The points of the boss night: one for each broken pumpkin, banked when the player dies.
class PumpkinPointsSystem : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("pointsDisplay", pointsDisplay);
        fields.Required("rewardAnimator", rewardAnimator);
        fields.Required("loserPanel", loserPanel);
        fields.Required("pumpkinsContainer", pumpkinsContainer);
        fields.Optional("pointsForPumpkin", pointsForPumpkin);
    }

    // Reads the count once, so the panel's text, the animation and the banked sum agree: 7
    // collected gives "+7", 7 animated and 7 saved. Saving does not wait for the panel's callback,
    // which only starts the animation. At zero the panel is still shown, with its last argument
    // false.
    void ShowLosePanel() {
        const int count = pointsDisplay->Collected();
        loserPanel->Show(fmt::format("+{}", count), {this, [this, count] { AnimateReward(count); }}, count > 0);
        Save(count);
    }

    static void Save(int points) { BankHalloweenPoints(points); }
    void AnimateReward(int amount) { rewardAnimator->AnimateReward(amount); }

private:
    // A break adds points, a doubling starts another animation, and an item that lands raises the
    // total on the panel.
    void OnEnable() override {
        pumpkinsContainer->OnDestructObject.Add(this, &PumpkinPointsSystem::AddPoints);
        loserPanel->OnPumpkinsDoubledByAds.Add(this, &PumpkinPointsSystem::DoublePoints);
        rewardAnimator->OnFloatingItemEndReach.Add(this, &PumpkinPointsSystem::IncreaseTotalPoints);
    }
    void OnDisable() override {
        if (pumpkinsContainer) pumpkinsContainer->OnDestructObject.RemoveAll(this);
        if (loserPanel) loserPanel->OnPumpkinsDoubledByAds.RemoveAll(this);
        if (rewardAnimator) rewardAnimator->OnFloatingItemEndReach.RemoveAll(this);
    }
    // As the pinata night does, so that the label never shows a total that is not the player's.
    void Start() override {
        totalPoints = HalloweenPointsCollected();
        loserPanel->SetTotalPointsText(totalPoints);
    }

    void AddPoints() { pointsDisplay->AddPoints(pointsForPumpkin); }
    // Counts on from the total read in Start without reading the store again: from 40, three
    // landings show 41, 42 and 43.
    void IncreaseTotalPoints() { loserPanel->SetTotalPointsText(++totalPoints); }

    // Animates whatever amount PayDoubling returns; this class's own Save is not called on this
    // path.
    void DoublePoints() { AnimateReward(loserPanel->PayDoubling(*pointsDisplay, "+")); }

    Ref<HalloweenPointsDisplay> pointsDisplay;
    Ref<FloatingRewardAnimator> rewardAnimator;
    Ref<HalloweenLoserPanel> loserPanel;
    Ref<DestructibleObjectsContainer> pumpkinsContainer;
    int pointsForPumpkin = 1;
    int totalPoints = 0;
};

/// Sends the devil truck to another place on its circle 2 s after it first hits anything.
class BossRespawner : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_hideDelay", hideDelay);
        fields.Required("_bossDamageReceiver", bossDamageReceiver);
        fields.Required("_bossController", bossController);
        fields.Operation("Respawn", this, &BossRespawner::Respawn);
    }

    // Moves the truck at once and touches neither isHit nor delay, so a countdown already under
    // way still ends in a move of its own.
    void Respawn() { bossController->SpawnAtRandomPosition(); }

private:
    void OnEnable() override { bossDamageReceiver->OnCarHitStart.Add(this, &BossRespawner::Hit); }
    void OnDisable() override {
        if (bossDamageReceiver) bossDamageReceiver->OnCarHitStart.RemoveAll(this);
    }

    // The first hit starts the countdown and later ones are ignored until it ends, so they do not
    // prolong it. With the 2 s delay, hits at 0, 0.5 and 1.9 s give one move at 2 s.
    void Hit() {
        if (std::exchange(isHit, true)) return;
        delay.Stop();
        delay = StartRoutine(TeleportLater());
    }

    Routine TeleportLater() {
        co_await Seconds(hideDelay);
        // Cleared before the move, so that a hit at the new place can start the next countdown.
        isHit = false;
        Respawn();
    }

    float hideDelay = 2;  // seconds
    Ref<Vorn::VehicleDamageController> bossDamageReceiver;
    Ref<BossController> bossController;
    RoutineHandle delay;
    bool isHit = false;
};

/// The boss night: half a minute of calm, then the devil truck until the car dies. The night ends once, however
/// often a repaired car dies again.
class WarHellLevelController : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("timer", timer);
        fields.Required("bossController", bossController);
        fields.Required("deathHandler", deathHandler);
        fields.Required("pointsSystem", pointsSystem);
        fields.Required("surviveTimeTxt", surviveTimeTxt);
        fields.Optional("timeBeforeBossActivate", timeBeforeBossActivate);
    }

private:
    void OnEnable() override {
        timer->OnHalfTime.Add(this, &WarHellLevelController::BossApperSoon);
        timer->OnTimeEnd.Add(this, &WarHellLevelController::ActivateBoss);
        deathHandler->OnPlayerDied.Add(this, &WarHellLevelController::OnPlayerDied);
    }
    void OnDisable() override {
        if (timer) timer->OnHalfTime.RemoveAll(this);
        if (timer) timer->OnTimeEnd.RemoveAll(this);
        if (deathHandler) deathHandler->OnPlayerDied.RemoveAll(this);
    }

    void Start() override {
        timer->StartTimer(timeBeforeBossActivate);
        // Taken together with the timer's start, so the survival time includes the calm: with 30 s
        // of calm, dying 45 s after the truck appears shows 75 s.
        startTime = Time::Now();
    }

    void BossApperSoon() { bossController->ShowNearMessage(); }

    void ActivateBoss() {
        timer->gameObject().SetActive(false);
        bossController->ActivateBoss();
    }

    void OnPlayerDied() {
        // Nothing here lowers the flag again. Without it a second death would overwrite the
        // survival time and bank the same points once more.
        if (std::exchange(gameOver, true)) return;
        timer->Finish();
        bossController->StopActivity();
        surviveTimeTxt->SetText(TimerDisplay::GetTimeString(Time::Now() - startTime));
        pointsSystem->ShowLosePanel();
    }

    Ref<TimerDisplay> timer;
    Ref<BossController> bossController;
    Ref<PlayerDeathHandler> deathHandler;
    Ref<PumpkinPointsSystem> pointsSystem;
    Ref<Text> surviveTimeTxt;
    float timeBeforeBossActivate = 30;  // seconds

    float startTime = 0;
    bool gameOver = false;
};

// The classes sit in an unnamed namespace, so no other file can name them; this constant hands all
// six to the platform.
const Registered<PlayerDeathHandler, PlayerCarDeformMultiplier, DestructibleObjectsContainer, PumpkinPointsSystem,
                 BossRespawner, WarHellLevelController>
    kTypes;

}  // namespace
}  // namespace dentwell
