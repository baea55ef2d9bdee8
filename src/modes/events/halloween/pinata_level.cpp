#include "gameplay/cars/car_respawn_manager.h"
#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "modes/events/halloween/floating_reward.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/magma.h"
#include "modes/events/halloween/pinata.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "save/save_manager.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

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

    /// The listeners that only subscribe come before the car is made, so that they hear it.
    int ExecutionOrder() const override { return CarModel::kExecutionOrder - 1; }

private:
    void OnEnable() override {
        pinataManager->OnPinataDestroyed.Add(this, &PinataLevelController::AddPoints);
        livesManager->OnAllLivesLost.Add(this, &PinataLevelController::GameOver);
        timer->OnTimeEnd.Add(this, &PinataLevelController::GameOver);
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
        totalPoints = HalloweenPointsCollected();
        loserPanel->SetTotalPointsText(totalPoints);
    }

    void OnDestroy() override {
        if (!gameOver && SaveManager::instance()) BankHalloweenPoints(pointsDisplay->Collected());
        if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
    }

    void CarLoaded(Vorn::CarController& loaded) {
        car = loaded;
        if (!car->CarHealth()) return;
        car->CarHealth()->OnDie.Remove(this, &PinataLevelController::HadlePlayerDeath);
        car->CarHealth()->OnDie.Add(this, &PinataLevelController::HadlePlayerDeath);
    }

    void HadlePlayerDeath() { OnCarFall(); }

    void OnCarFall() {
        inputUI->SetActive(false);
        livesManager->LoseLife();
        if (!gameOver) carRespawnManager->RespawnCar();
    }

    void AddPoints(int value) {
        if (!gameOver) pointsDisplay->AddPoints(value);
    }

    void GameOver() {
        if (std::exchange(gameOver, true)) return;
        inputUI->SetActive(false);
        timer->Pause();
        gameOverCamera->SetActive(true);
        const int count = pointsDisplay->Collected();
        loserPanel->Show(fmt::format("+{}", count),
                         {this, [this, count] { floatingRewardAnimator->AnimateReward(count); }}, true);
        BankHalloweenPoints(count);
        OnGameOver.Raise();
    }

    void IncreaseTotalPoints() { loserPanel->SetTotalPointsText(++totalPoints); }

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

    Ref<Vorn::CarController> car;
    bool gameOver = false;
    int totalPoints = 0;
};

/// Throws small pumpkins into the arena from its rim, each worth a pumpkin, until the night is over.
class HalloweenTargetsManager : public Component {
public:
    static constexpr float RestoreDestructedDelay = 2;  // seconds

    void Describe(Fields& fields) override {
        fields.Required("levelController", levelController);
        fields.Required("spawner", spawner);
        fields.Required("hideEffect", hideEffect);
        fields.Required("collectedPointsDisplay", collectedPointsDisplay);
        fields.Optional("spawnDelay", spawnDelay);
        fields.Optional("throwForce", throwForce);
        fields.Required("spwnPoints", spwnPoints);
        fields.Operation("StopSpawn", this, &HalloweenTargetsManager::StopSpawn);
    }

    void StopSpawn() { throwing.Stop(); }

private:
    static constexpr float kPitchFrom = -110, kPitchTo = -100;  // degrees

    void OnEnable() override { levelController->OnGameOver.Add(this, &HalloweenTargetsManager::StopSpawn); }
    void OnDisable() override {
        if (levelController) levelController->OnGameOver.RemoveAll(this);
    }
    void Start() override { throwing = StartRoutine(Throw()); }

    Routine Throw() {
        while (true) {
            co_await Seconds(spawnDelay);
            Transform& point = *spwnPoints[Random().Range(0, static_cast<int>(spwnPoints.size()))];
            DestructibleObject& prop = spawner->SpawnObject(point.Position(), point.Rotation());
            point.SetLocalEulerAngles({Random().Range(kPitchFrom, kPitchTo), Random().Range(-180.0f, 180.0f), 0});
            prop.AddForce(point.Forward() * throwForce, ForceMode::Impulse);
            if (std::ranges::find(targets, Ref<DestructibleObject>(prop)) != targets.end()) continue;
            targets.push_back(prop);
            prop.OnObjectDestructed.Add(this, &HalloweenTargetsManager::Broken);
            prop.OnLifeDurationExpired.Add(this, &HalloweenTargetsManager::Expired);
        }
    }

    void Broken(DestructibleObject& prop) {
        collectedPointsDisplay->AddPoints(1);
        spawner->ReturnObjectLater(prop, RestoreDestructedDelay);
    }

    void Expired(DestructibleObject& prop) {
        hideEffect->transform().SetPosition(prop.transform().Position());
        hideEffect->Play();
        spawner->ReturnObject(prop);
    }

    Ref<PinataLevelController> levelController;
    Ref<DestructibleObjectsSpawner> spawner;
    Ref<ParticleSystem> hideEffect;
    Ref<HalloweenPointsDisplay> collectedPointsDisplay;
    float spawnDelay = 5;   // seconds
    float throwForce = 20;  // newton-seconds
    std::vector<Ref<Transform>> spwnPoints;

    RoutineHandle throwing;
    std::vector<Ref<DestructibleObject>> targets;
};

const Registered<PinataLevelController, HalloweenTargetsManager> kTypes;

}  // namespace
}  // namespace dentwell
