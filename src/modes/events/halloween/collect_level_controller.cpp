#include "gameplay/demolition/destructible_object.h"
#include "modes/events/halloween/destructible_objects_spawner.h"
#include "modes/events/halloween/halloween_loser_panel.h"
#include "modes/events/halloween/halloween_points.h"
#include "modes/events/halloween/magma.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "player/hud/timer_display.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell {
namespace {

/// The pumpkin hunt: a countdown that each good pumpkin lengthens and each rotten one shortens, until the time runs
/// out, the car falls into the magma or dies.
class HalloweenCollectLevelController : public Component {
public:
    static constexpr float RestoreDestructedDelay = 2;  // seconds
    static constexpr int MaxEnemiesCount = 3;
    static constexpr float kForbiddenChance = 0.25f;
    static constexpr float kSinkSeconds = 1;

    void Describe(Fields& fields) override {
        fields.Required("timer", timer);
        fields.Required("targetsSpawner", targetsSpawner);
        fields.Required("enemiesSpawner", enemiesSpawner);
        fields.Required("magma", magma);
        fields.Required("loserPanel", loserPanel);
        fields.Required("mobileControls", mobileControls);
        fields.Required("enemyHideEffect", enemyHideEffect);
        fields.Required("collectedPointsDisplay", collectedPointsDisplay);
        fields.Required("levelResultPanel", levelResultPanel);
        fields.Required("deathCamera", deathCamera);
        fields.Required("carloader", carloader);
        fields.Optional("levelTime", levelTime);
        fields.Optional("additionalTime", additionalTime);
        fields.Optional("penaltyTime", penaltyTime);
        fields.Optional("spawnDelay", spawnDelay);
        fields.Required("spawnPoints", spawnPoints);
    }

private:
    void OnEnable() override {
        timer->OnTimeEnd.Add(this, &HalloweenCollectLevelController::GameOver);
        magma->OnPlayerDetected.Add(this, &HalloweenCollectLevelController::GameOver);
        magma->OnDestructibleDetected.Add(this, &HalloweenCollectLevelController::ObjectInMagma);
        loserPanel->OnPumpkinsDoubledByAds.Add(this, &HalloweenCollectLevelController::DoublePoints);
        car = carloader->CurrentCarController();
        car->CarHealth()->OnDie.Add(this, &HalloweenCollectLevelController::GameOver);
    }

    void OnDisable() override {
        if (timer) timer->OnTimeEnd.RemoveAll(this);
        if (magma) magma->OnPlayerDetected.RemoveAll(this);
        if (magma) magma->OnDestructibleDetected.RemoveAll(this);
        if (loserPanel) loserPanel->OnPumpkinsDoubledByAds.RemoveAll(this);
        if (car && car->CarHealth()) car->CarHealth()->OnDie.RemoveAll(this);
    }

    void Start() override {
        timer->StartTimer(levelTime);
        gameOver = false;
        StartRoutine(SpawnProps());
    }

    Routine SpawnProps() {
        while (!gameOver) {
            Spawn();
            co_await Seconds(spawnDelay);
        }
    }

    void Spawn() {
        const Transform& point = *spawnPoints[Random().Range(0, static_cast<int>(spawnPoints.size()))];
        const bool forbidden = enemiesSpawner->CountActive() < MaxEnemiesCount && Random().Value() <= kForbiddenChance;
        auto& props = forbidden ? enemies : targets;
        DestructibleObject& prop =
            (forbidden ? enemiesSpawner : targetsSpawner)->SpawnObject(point.Position(), point.Rotation());
        if (std::ranges::find(props, Ref<DestructibleObject>(prop)) != props.end()) return;
        props.push_back(prop);
        prop.OnObjectDestructed.Add(this, &HalloweenCollectLevelController::OnObjectDistructed);
        prop.OnLifeDurationExpired.Add(this, &HalloweenCollectLevelController::OnObjectLifeExpired);
    }

    DestructibleObjectsSpawner& SpawnerOf(const DestructibleObject& prop) const {
        return prop.DestructibleType() == DestructibleType::Target ? *targetsSpawner : *enemiesSpawner;
    }

    void OnObjectDistructed(DestructibleObject& prop) {
        if (prop.DestructibleType() == DestructibleType::Target) TargetHit(prop);
        if (prop.DestructibleType() == DestructibleType::Forbidden) ForbiddenHit(prop);
    }

    void TargetHit(DestructibleObject& prop) {
        collectedPointsDisplay->AddPoints(1);
        timer->AddTime(additionalTime, true);
        targetsSpawner->ReturnObjectLater(prop, RestoreDestructedDelay);
    }

    void ForbiddenHit(DestructibleObject& prop) {
        timer->DecreaseTime(penaltyTime);
        enemiesSpawner->ReturnObjectLater(prop, RestoreDestructedDelay);
    }

    void OnObjectLifeExpired(DestructibleObject& prop) {
        enemyHideEffect->transform().SetPosition(prop.transform().Position());
        enemyHideEffect->Play();
        SpawnerOf(prop).ReturnObject(prop);
    }

    void ObjectInMagma(DestructibleObject& prop) {
        prop.PlayDestroyEffect();
        const Ref<DestructibleObject> sunk = prop;
        if (std::ranges::find(targets, sunk) != targets.end()) {
            targetsSpawner->ReturnObjectLater(prop, kSinkSeconds);
        } else if (std::ranges::find(enemies, sunk) != enemies.end()) {
            enemiesSpawner->ReturnObjectLater(prop, kSinkSeconds);
        }
    }

    void GameOver() {
        if (gameOver) return;
        const auto rig = Vorn::GameController::Instance();
        if (rig && rig->Player1()) rig->Player1()->gameObject().SetActive(false);
        if (rig && rig->PlayerCar1()) rig->PlayerCar1()->gameObject().SetActive(false);
        deathCamera->SetActive(true);
        Forget(targets);
        Forget(enemies);
        const int count = collectedPointsDisplay->Collected();
        BankHalloweenPoints(count);
        gameOver = true;
        timer->Pause();
        mobileControls->SetActive(false);
        loserPanel->Show(fmt::format(" + {}", count), {this, [this, count] { levelResultPanel->UpdateResult(count); }},
                         true);
    }

    void Forget(const std::vector<Ref<DestructibleObject>>& props) {
        for (const auto& prop : props) {
            if (!prop) continue;
            prop->OnObjectDestructed.RemoveAll(this);
            prop->OnLifeDurationExpired.RemoveAll(this);
        }
    }

    void DoublePoints() { loserPanel->PayDoubling(*collectedPointsDisplay, " + "); }

    Ref<TimerDisplay> timer;
    Ref<DestructibleObjectsSpawner> targetsSpawner;
    Ref<DestructibleObjectsSpawner> enemiesSpawner;
    Ref<Magma> magma;
    Ref<HalloweenLoserPanel> loserPanel;
    Ref<GameObject> mobileControls;
    Ref<ParticleSystem> enemyHideEffect;
    Ref<HalloweenPointsDisplay> collectedPointsDisplay;
    Ref<HalloweenLevelsResultPanel> levelResultPanel;
    Ref<GameObject> deathCamera;
    Ref<CarModel> carloader;
    float levelTime = 180;      // seconds
    float additionalTime = 10;  // seconds for each good pumpkin
    float penaltyTime = 10;     // seconds for each rotten one
    float spawnDelay = 5;       // seconds
    std::vector<Ref<Transform>> spawnPoints;

    std::vector<Ref<DestructibleObject>> targets;
    std::vector<Ref<DestructibleObject>> enemies;
    Ref<Vorn::CarController> car;
    bool gameOver = false;
};

const Registered<HalloweenCollectLevelController> kTypes;

}  // namespace
}  // namespace dentwell
