/*
 * Throws logs out of a pool at a fixed interval, on a routine switched by `awakeOnStart` and two
 * optional triggers. The pool is built in Awake and must exist before the routine first draws from
 * it. A thrown log is not taken back here: it can be drawn again once something has switched it
 * off, and until then the pool makes up the shortage with new copies.
 */
#include <optional>

#include "framework/utils/utils.h"
#include "gameplay/level/player_detect_trigger.h"
#include "modes/race/wipe_out/rolling_spiky_log.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"

namespace dentwell {
namespace {

/// Rolls a spiked log from one of its spawn points every `throwInterval` while it is switched on.
class LogThrower : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("log", log);
        fields.Optional("preLoadedCount", preLoadedCount);
        fields.Optional("throwInterval", throwInterval);
        fields.Optional("throwPower", throwPower);
        fields.Optional("awakeOnStart", awakeOnStart);
        fields.Required("spawnPoints", spawnPoints);
        fields.Optional("startSpawnTrigger", startSpawnTrigger);
        fields.Optional("stopSpawnTrigger", stopSpawnTrigger);
    }

private:
    void OnLoaded() override {
        // Checked at load because Spawn picks a random element and dereferences it, which an empty
        // list cannot supply.
        if (spawnPoints.empty()) throw Error("{}: a log thrower needs a spawn point", Path());
    }
    void Awake() override { obstaclesPool.emplace(log, preLoadedCount); }
    void Start() override {
        if (awakeOnStart) StartSpawn();
    }

    void OnEnable() override {
        if (startSpawnTrigger) startSpawnTrigger->OnPlayerDetected.Add(this, &LogThrower::StartSpawnOnEntry);
        if (stopSpawnTrigger) stopSpawnTrigger->OnPlayerDetected.Add(this, &LogThrower::StopSpawnOnEntry);
    }

    void OnDisable() override {
        if (startSpawnTrigger) startSpawnTrigger->OnPlayerDetected.RemoveAll(this);
        if (stopSpawnTrigger) stopSpawnTrigger->OnPlayerDetected.RemoveAll(this);
    }

    void StartSpawnOnEntry(Collider& /*car*/) { StartSpawn(); }
    void StopSpawnOnEntry(Collider& /*car*/) { StopSpawn(); }

    void StartSpawn() {
        isSpawning = true;
        // Throwing at twice the rate would follow from a second routine.
        if (!spawnRoutine) spawnRoutine = StartRoutine(Spawn());
    }

    void StopSpawn() {
        isSpawning = false;
        spawnRoutine.Stop();
    }

    Routine Spawn() {
        while (isSpawning) {
            // With a log a second and logs that stay out for eight, about eight are out at once:
            // the five preloaded ones and three that the pool adds.
            const Ref<RollingSpikyLog> thrown = obstaclesPool->Pop();
            // Posed before StartMove, as a reused log comes back active where it last lay and
            // StartMove leaves the pose alone.
            thrown->transform().SetWorldPose(Zelq::Utils::GetRandomElement(spawnPoints)->WorldPose());
            thrown->StartMove(throwPower);
            co_await Seconds(throwInterval);
        }
    }

    Template log;
    int preLoadedCount = 5;
    float throwInterval = 1;  // seconds
    float throwPower = 50;    // newton-seconds
    bool awakeOnStart = false;
    std::vector<Ref<Transform>> spawnPoints;
    Ref<PlayerDetectTrigger> startSpawnTrigger;
    Ref<PlayerDetectTrigger> stopSpawnTrigger;
    std::optional<ObstaclesPool<RollingSpikyLog>> obstaclesPool;
    bool isSpawning = false;
    RoutineHandle spawnRoutine;
};

const Registered<LogThrower> kTypes;

}  // namespace
}  // namespace dentwell
