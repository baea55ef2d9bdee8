/*
 * Runs a loop of two timed waits: one before a truck appears and one while it is out. Start hides
 * the whole list of trucks and begins the first wait; Spawn shows a truck and starts the second;
 * Hide puts it away and begins the first again. Hide is reached from the end of the second wait or
 * from the magma's event, whichever comes first. With a delay of 10 and a life of 30 seconds, an
 * undisturbed truck appears about every 40.
 */
#include "modes/events/halloween/magma.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// Brings one of its trucks out at a random place for a while, hides it, and brings out another. An enemy in the
/// magma hides the truck early. A hide ends the truck's time out, so that only one cycle ever runs.
class BossSpawner : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("spawnDelay", spawnDelay);
        fields.Required("bossLifeTime", bossLifeTime);
        fields.Optional("spawnEffect", spawnEffect);
        fields.Optional("hideEffect", hideEffect);
        fields.Required("magma", magma);
        fields.Required("enemies", enemies);
        fields.Required("spawnPoints", spawnPoints);
        fields.Operation("StartSpawning", this, &BossSpawner::StartSpawning);
        fields.Operation("StopSpawning", this, &BossSpawner::StopSpawning);
    }

    void StartSpawning() {
        // Dropping the pending wait first keeps two calls from leaving two spawns under way.
        spawning.Stop();
        spawning = StartRoutine(SpawnLater());
    }

    // Cancels both waits but does not hide a truck that is already out.
    void StopSpawning() {
        spawning.Stop();
        living.Stop();
    }

private:
    static constexpr float kRepairBelow = 0.9f;

    void OnEnable() override { magma->OnEnemyDetected.Add(this, &BossSpawner::EnemyInMagma); }
    void OnDisable() override {
        if (magma) magma->OnEnemyDetected.RemoveAll(this);
    }

    void Start() override {
        for (const auto& truck : enemies) truck->gameObject().SetActive(false);
        StartSpawning();
    }

    Routine SpawnLater() {
        co_await Seconds(spawnDelay);
        Spawn();
        Log::Info("Boss Spawned");
    }

    void Spawn() {
        // Both lists need at least one entry, as the drawn index is used unchecked.
        const Transform& point = *spawnPoints[Random().Range(0, static_cast<int>(spawnPoints.size()))];
        // Set before Play, which takes the effect's position from activeBoss.
        activeBoss = enemies[Random().Range(0, static_cast<int>(enemies.size()))];
        activeBoss->transform().SetWorldPose(point.WorldPose());
        Play(spawnEffect);
        activeBoss->gameObject().SetActive(true);
        // Trucks are reused and keep their damage between outings: one at 0.5 is repaired here,
        // one at 0.95 goes out as it is.
        if (activeBoss->CarHealth()->GetCurrentHealth() < kRepairBelow) activeBoss->DamageController()->Recover();
        living = StartRoutine(Live());
    }

    Routine Live() {
        co_await Seconds(bossLifeTime);
        Hide();
        Log::Info("Boss Hidden");
    }

    void Hide() {
        // The magma can report an enemy while no truck is out; without this test that would
        // restart the spawn delay.
        if (!activeBoss || !activeBoss->gameObject().ActiveSelf()) return;
        living.Stop();
        Play(hideEffect);
        activeBoss->gameObject().SetActive(false);
        StartSpawning();
    }

    void Play(const Ref<ParticleSystem>& effect) const {
        if (!effect) return;
        effect->transform().SetPosition(activeBoss->transform().Position());
        effect->Stop();
        effect->Play();
    }

    void EnemyInMagma(Collider&) { Hide(); }

    float spawnDelay = 0;    // seconds before each appearance
    float bossLifeTime = 0;  // seconds out
    Ref<ParticleSystem> spawnEffect;
    Ref<ParticleSystem> hideEffect;
    Ref<Magma> magma;
    std::vector<Ref<Vorn::CarController>> enemies;
    std::vector<Ref<Transform>> spawnPoints;

    RoutineHandle spawning;
    RoutineHandle living;
    Ref<Vorn::CarController> activeBoss;
};

const Registered<BossSpawner> kTypes;

}  // namespace
}  // namespace dentwell
