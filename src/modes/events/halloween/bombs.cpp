#include <deque>

#include "gameplay/level/player_detect_trigger.h"
#include "platform/core/object_pool.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/scene/layers.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

constexpr float kAlertAlpha = 0.25f;
constexpr float kAlertSeconds = 0.25f;  // each way
constexpr int kAlertLegs = 2;

/// A bomb falling from the sky: a car it hits is hurt, and where it lands on the ground it leaves a fire that burns
/// the player for as long as the car stays in it.
class BombWithDamageZone : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("bombCollder", bombCollder);
        fields.Required("bombModel", bombModel);
        fields.Required("bombRigidbody", bombRigidbody);
        fields.Required("damageZone", damageZone);
        fields.Required("playerDetectTrigger", playerDetectTrigger);
        fields.Optional("hitDamageValue", hitDamageValue);
        fields.Optional("inZoneStayDamageValue", inZoneStayDamageValue);
        fields.Optional("damageTicDelay", damageTicDelay);
        fields.Operation("CompleteFadeTween", this, &BombWithDamageZone::CompleteFadeTween);
    }

    void OnSpawn(Ref<Image> alert) {
        if (alert != alertImage) alertImage = alert;
        gameObject().SetActive(true);
    }

    void ResetToDefault() {
        gameObject().SetActive(false);
        bombModel->SetActive(true);
        bombCollder->SetEnabled(true);
        bombRigidbody->SetKinematic(false);
        damageZone->SetActive(false);
    }

    void CompleteFadeTween() { fadeTween.Complete(); }

private:
    void Awake() override { groundLayer = LayerNamed("Ground").value_or(-1); }

    void OnEnable() override {
        playerDetectTrigger->OnPlayerDetected.Add(this, &BombWithDamageZone::PlayerEntered);
        playerDetectTrigger->OnPlayerExit.Add(this, &BombWithDamageZone::PlayerLeft);
    }

    void OnDisable() override {
        if (!playerDetectTrigger) return;
        playerDetectTrigger->OnPlayerDetected.RemoveAll(this);
        playerDetectTrigger->OnPlayerExit.RemoveAll(this);
        isPlayerIn = false;
    }

    void OnDestroy() override { fadeTween.Kill(); }

    void OnCollisionEnter(const Collision& collision) override {
        if (const auto health = collision.transform().GetComponent<CarHealth>()) {
            health->AddDamage(hitDamageValue);
            Burst();
        } else if (collision.Layer() == groundLayer && !collision.contacts.empty()) {
            Burst();
            damageZone->transform().SetPosition(collision.contacts.front().point);
            damageZone->SetActive(true);
            bombRigidbody->SetKinematic(true);
        }
    }

    void Burst() {
        bombModel->SetActive(false);
        bombCollder->SetEnabled(false);
    }

    void PlayerEntered(Collider& player) {
        isPlayerIn = true;
        if (const auto health = player.GetComponent<CarHealth>()) damage = StartRoutine(Burn(health));
    }

    void PlayerLeft(Collider&) {
        isPlayerIn = false;
        damage.Stop();
        CompleteFadeTween();
    }

    Routine Burn(Ref<CarHealth> health) {
        while (isPlayerIn && health) {
            CompleteFadeTween();
            if (alertImage) {
                fadeTween = TweenAlpha(*alertImage, kAlertAlpha, kAlertSeconds).SetLoops(kAlertLegs, LoopType::Yoyo);
            }
            health->AddDamage(inZoneStayDamageValue);
            co_await Seconds(damageTicDelay);
        }
    }

    Ref<Collider> bombCollder;
    Ref<GameObject> bombModel;
    Ref<Rigidbody> bombRigidbody;
    Ref<GameObject> damageZone;
    Ref<PlayerDetectTrigger> playerDetectTrigger;
    float hitDamageValue = 10;
    float inZoneStayDamageValue = 1;
    float damageTicDelay = 0.5f;  // seconds

    Ref<Image> alertImage;
    RoutineHandle damage;
    Tween fadeTween;
    bool isPlayerIn = false;
    int groundLayer = -1;
};

/// Drops bombs at random over a rectangle, and clears away the oldest at a slower beat, so that the fires spread.
class BombSpawner : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("bombPrefab", bombPrefab);
        fields.Optional("inDamageZoneAlertImage", inDamageZoneAlertImage);
        fields.Optional("spawnDelay", spawnDelay);
        fields.Optional("bombLifeTime", bombLifeTime);
        fields.Optional("spawnY", spawnY);
        fields.Required("minX", minX);
        fields.Required("maxX", maxX);
        fields.Required("minZ", minZ);
        fields.Required("maxZ", maxZ);
        fields.Operation("StartSpawning", this, &BombSpawner::StartSpawning);
        fields.Operation("StopSpawning", this, &BombSpawner::StopSpawning);
    }

    void StartSpawning() {
        dropping = StartRoutine(Drop());
        clearing = StartRoutine(Clear());
    }

    void StopSpawning() {
        dropping.Stop();
        clearing.Stop();
    }

private:
    static constexpr std::size_t kPoolStart = 10;
    static constexpr std::size_t kPoolKept = 20;

    void Awake() override {
        pool = ObjectPool<Ref<BombWithDamageZone>>({
            .create =
                [this] {
                    const auto bomb = Instantiate(bombPrefab, transform())->GetComponent<BombWithDamageZone>();
                    if (!bomb) throw Error("{} drops a template without a BombWithDamageZone", Path());
                    bomb->ResetToDefault();
                    return bomb;
                },
            .onTake = [this](Ref<BombWithDamageZone>& bomb) { bomb->OnSpawn(inDamageZoneAlertImage); },
            .onReturn = [](Ref<BombWithDamageZone>& bomb) { bomb->ResetToDefault(); },
            .onDestroy = [](Ref<BombWithDamageZone>& bomb) { Destroy(bomb->gameObject()); },
            .startCapacity = kPoolStart,
            .maxKept = kPoolKept,
        });
    }

    void Start() override { StartSpawning(); }

    Routine Drop() {
        while (true) {
            co_await Seconds(spawnDelay);
            const float x = Random().Range(minX, maxX);
            const float z = Random().Range(minZ, maxZ);
            const Ref<BombWithDamageZone> bomb = pool.Take();
            bomb->transform().SetPosition({x, spawnY, z});
            bombsOnScene.push_back(bomb);
        }
    }

    Routine Clear() {
        while (true) {
            co_await Seconds(bombLifeTime);
            if (bombsOnScene.empty()) continue;
            pool.Return(bombsOnScene.front());
            bombsOnScene.pop_front();
        }
    }

    Template bombPrefab;
    Ref<Image> inDamageZoneAlertImage;
    float spawnDelay = 5;     // seconds
    float bombLifeTime = 12;  // seconds between clearings
    float spawnY = 2;         // metres
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;

    ObjectPool<Ref<BombWithDamageZone>> pool;
    std::deque<Ref<BombWithDamageZone>> bombsOnScene;
    RoutineHandle dropping;
    RoutineHandle clearing;
};

const Registered<BombWithDamageZone, BombSpawner> kTypes;

}  // namespace
}  // namespace dentwell
