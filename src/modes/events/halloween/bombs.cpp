/*
 * Drops pooled bombs at random points of a rectangle, lets them burst on a car or on the ground,
 * and burns a car that stays in a fire. Two routines run side by side: one takes a bomb from the
 * pool and queues it, the other returns the oldest in the queue, which also puts its fire out.
 * Bombs are reused, so whatever a burst changes must be undone in ResetToDefault before the next
 * drop. A fire's damage loop runs from the trigger's enter event to its exit event.
 */
#include "modes/events/halloween/bombs.h"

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
// The count must stay even, so that the last leg ends at alpha 0; three legs would end at 0.25 and
// leave the warning lit. One pulse takes 2 x 0.25 = 0.5 seconds, the same as the default
// damageTicDelay, so pulses follow one another without a pause.
constexpr int kAlertLegs = 2;

}  // namespace

void BombBase::Describe(Fields& fields) {
    fields.Required("bombCollder", bombCollder);
    fields.Required("bombModel", bombModel);
    fields.Required("bombRigidbody", bombRigidbody);
}

void BombBase::OnSpawn(Ref<Image> alert) {
    if (alert != alertImage) alertImage = alert;
    gameObject().SetActive(true);
}

void BombBase::ResetToDefault() {
    gameObject().SetActive(false);
    bombModel->SetActive(true);
    bombCollder->SetEnabled(true);
    bombRigidbody->SetKinematic(false);
}

// The model's visibility doubles as the burst flag, so hiding it for another reason would make the
// bomb count as burst.
bool BombBase::HasBurst() const { return !bombModel->ActiveSelf(); }

void BombBase::Burst() {
    bombModel->SetActive(false);
    bombCollder->SetEnabled(false);
}

void BombWithDamageZone::Describe(Fields& fields) {
    BombBase::Describe(fields);
    fields.Required("damageZone", damageZone);
    fields.Required("playerDetectTrigger", playerDetectTrigger);
    fields.Optional("hitDamageValue", hitDamageValue);
    fields.Optional("inZoneStayDamageValue", inZoneStayDamageValue);
    fields.Optional("damageTicDelay", damageTicDelay);
    fields.Operation("CompleteFadeTween", this, &BombWithDamageZone::CompleteFadeTween);
}

void BombWithDamageZone::ResetToDefault() {
    BombBase::ResetToDefault();
    damageZone->SetActive(false);
}

bool BombWithDamageZone::IsBurning() const { return damageZone->ActiveSelf(); }

void BombWithDamageZone::Awake() { groundLayer = LayerNamed("Ground").value_or(-1); }

void BombWithDamageZone::OnEnable() {
    playerDetectTrigger->OnPlayerDetected.Add(this, &BombWithDamageZone::PlayerEntered);
    playerDetectTrigger->OnPlayerExit.Add(this, &BombWithDamageZone::PlayerLeft);
}

void BombWithDamageZone::OnDisable() {
    if (!playerDetectTrigger) return;
    playerDetectTrigger->OnPlayerDetected.RemoveAll(this);
    playerDetectTrigger->OnPlayerExit.RemoveAll(this);
    // With the listeners gone no exit event will arrive, so the flag is cleared here; Burn's loop
    // ends at its next check of it.
    isPlayerIn = false;
}

// A car is tested for first and takes the hit damage without a fire being lit. The ground case
// needs a contact point, since the fire is moved there. Touching anything else leaves the bomb
// whole.
void BombWithDamageZone::OnCollisionEnter(const Collision& collision) {
    if (const auto health = collision.transform().GetComponent<CarHealth>()) {
        health->AddDamage(hitDamageValue);
        Burst();
    } else if (collision.Layer() == groundLayer && !collision.contacts.empty()) {
        Burst();
        damageZone->transform().SetPosition(collision.contacts.front().point);
        damageZone->SetActive(true);
        // Burst has switched the collider off, so a body still moved by physics would fall through
        // the ground.
        bombRigidbody->SetKinematic(true);
    }
}

void BombWithDamageZone::PlayerEntered(Collider& player) {
    isPlayerIn = true;
    if (const auto health = player.GetComponent<CarHealth>()) damage = StartRoutine(Burn(health));
}

void BombWithDamageZone::PlayerLeft(Collider&) {
    isPlayerIn = false;
    damage.Stop();
    CompleteFadeTween();
}

Routine BombWithDamageZone::Burn(Ref<CarHealth> health) {
    // The car may be destroyed during the wait, so health is tested again before each tick. The
    // first tick comes on entry: with the defaults, 1.2 seconds in the fire bring damage at 0, 0.5
    // and 1.0 seconds, 3 points in total.
    while (isPlayerIn && health) {
        CompleteFadeTween();
        // Every pulse rises from nothing and falls back to it. The warning is shared by all the fires, and one that
        // began where another fire's pulse stood would come back there and leave the screen red after the car left.
        if (alertImage) {
            alertImage->SetAlpha(0);
            fadeTween = TweenAlpha(*alertImage, kAlertAlpha, kAlertSeconds).SetLoops(kAlertLegs, LoopType::Yoyo);
        }
        health->AddDamage(inZoneStayDamageValue);
        co_await Seconds(damageTicDelay);
    }
}

namespace {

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

    // Bombs already dropped stay where they are, fires included, because the routine that clears
    // them stops too.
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

    // bombLifeTime is the beat of the clearing, not the age of a bomb. With the defaults, drops
    // come at 5, 10 and 15 seconds and clearings at 12, 24 and 36, so the first three bombs last
    // 7, 14 and 21 seconds.
    Routine Clear() {
        while (true) {
            co_await Seconds(bombLifeTime);
            if (bombsOnScene.empty()) continue;
            // Returned before it is popped, as popping first would lose the reference that the
            // pool needs.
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
