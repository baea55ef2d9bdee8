/*
 * Keeps knock-over targets standing on a ring of points and turns hits into extra mission time.
 * The spawner takes targets from a pool, stands them at free points and listens to them. A hit or
 * a drive-by makes it take a replacement at once and give the old target back, after a delay for a
 * hit and immediately for a drive-by. A point stays held until its target is given back, so a
 * replacement may have to queue for one.
 */
#include "gameplay/missions/hit_targets.h"

#include "gameplay/level/player_detect_trigger.h"
#include "gameplay/missions/time_mission.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

using HitTargetMission::SpawnPoint;

void HitTarget::Describe(Fields& fields) {
    fields.Required("targetRigidbody", targetRigidbody);
    fields.Optional("glowEffect", glowEffect);
    fields.Required("carDetectTrigger", carDetectTrigger);
    fields.Required("afterHitLayer", afterHitLayer);
}

// Despite its name the field holds the layer itself, which Release hands back to SetLayer after a
// hit has moved the target to `afterHitLayer`.
void HitTarget::Awake() { defaultLayerMask = gameObject().Layer(); }

void HitTarget::OnEnable() { carDetectTrigger->OnPlayerExit.Add(this, &HitTarget::PlayerLeft); }

void HitTarget::OnDisable() {
    if (carDetectTrigger) carDetectTrigger->OnPlayerExit.RemoveAll(this);
}

void HitTarget::Activate() {
    targetRigidbody->SetKinematic(false);
    gameObject().SetActive(true);
}

// The pool hands the same object out again, so what a hit changed is undone here. The pose is left
// to Place, which sets it before Activate.
void HitTarget::Release() {
    gameObject().SetActive(false);
    gameObject().SetLayer(defaultLayerMask);
    targetRigidbody->SetVelocity({});
    targetRigidbody->SetAngularVelocity({});
    targetRigidbody->SetKinematic(true);
    wasHit = false;
    SetGlowEffectActive(true);
}

void HitTarget::SetGlowEffectActive(bool active) {
    if (!glowEffect) return;
    // Switching the effect off is what clears its particles.
    glowEffect->gameObject().SetActive(active);
    if (active) glowEffect->Play();
}

void HitTarget::OnCollisionEnter(const Collision& collision) {
    if (wasHit || !collision.rigidbody || !collision.rigidbody->GetComponent<Vorn::CarController>()) return;
    // Set before the event goes out: further contacts are ignored until Release, and PlayerLeft
    // does not report a target already hit as passed.
    wasHit = true;
    SetGlowEffectActive(false);
    gameObject().SetLayer(afterHitLayer);
    OnHit.Raise(*this);
}

void HitTarget::PlayerLeft(Collider&) {
    if (!wasHit) OnPassed.Raise(*this);
}

void TargetsSpawner::Describe(Fields& fields) {
    fields.Required("targetPrefab", targetPrefab);
    fields.Optional("spawnPointPrefab", spawnPointPrefab);
    fields.Optional("startpointsCount", startpointsCount);
    fields.Optional("timeBeforeRelease", timeBeforeRelease);
    fields.Required("spawnPoints", spawnPoints);
    fields.Operation("CreateSpawnPoint", this, &TargetsSpawner::CreateSpawnPoint);
}

void TargetsSpawner::Start() {
    targetsPool = ObjectPool<Ref<HitTarget>>({
        .create =
            [this] {
                const Ref<GameObject> made = Instantiate(targetPrefab, &transform());
                made->SetActive(false);
                return made->GetComponent<HitTarget>();
            },
        .onTake =
            [this](Ref<HitTarget>& target) {
                target->OnHit.Add(this, &TargetsSpawner::TargetHit);
                target->OnPassed.Add(this, &TargetsSpawner::TargetPassed);
            },
        .onReturn =
            [this](Ref<HitTarget>& target) {
                target->OnHit.RemoveAll(this);
                target->OnPassed.RemoveAll(this);
                target->Release();
            },
        .startCapacity = 10,
        .maxKept = 30,
    });
    startpointsCount = std::min(startpointsCount, static_cast<int>(spawnPoints.size()));
    for (int i = 0; i < startpointsCount; ++i) SpawnTarget();
}

void TargetsSpawner::SpawnTarget() { Place(targetsPool.Take()); }

// Searches the ring once from `nextSpawnPointIndex`. With five points, a start at 4 and points 4
// and 0 held, it tries 4, 0 and 1, stands the target at 1 and starts from 2 next time. If every
// point is held, or there are none, the target joins `waiting`.
void TargetsSpawner::Place(Ref<HitTarget> target) {
    const int count = static_cast<int>(spawnPoints.size());
    for (int i = 0; i < count; ++i) {
        const int index = (nextSpawnPointIndex + i) % count;
        SpawnPoint& point = *spawnPoints[index];
        if (point.HitTarget()) continue;
        nextSpawnPointIndex = (index + 1) % count;
        point.SetHitTarget(target);
        target->transform().SetWorldPose({point.Position(), point.Rotation()});
        target->Activate();
        return;
    }
    waiting.push_back(target);
}

void TargetsSpawner::TargetHit(HitTarget& target) {
    OnHitTarget.Raise(target);
    SpawnTarget();
    StartRoutine(ReleaseLater(&target));
}

void TargetsSpawner::TargetPassed(HitTarget& target) {
    // The replacement is taken while the passed target is still out of the pool and on its point.
    // It is therefore another object, and it stands elsewhere if any other point is free;
    // otherwise it queues and gets this point when ReleaseTarget frees it.
    SpawnTarget();
    ReleaseTarget(&target);
}

Routine TargetsSpawner::ReleaseLater(Ref<HitTarget> target) {
    co_await Seconds(timeBeforeRelease);
    // The target may have been destroyed during the wait.
    if (target) ReleaseTarget(target);
}

void TargetsSpawner::ReleaseTarget(Ref<HitTarget> target) {
    const auto holder =
        std::ranges::find_if(spawnPoints, [&](const auto& point) { return point->HitTarget() == target; });
    // The point must be free before the queue is served, because Place skips points that have a
    // target. Only one point is freed, so only one waiting target is placed.
    if (holder != spawnPoints.end()) (*holder)->SetHitTarget(nullptr);
    targetsPool.Return(target);
    if (!waiting.empty() && holder != spawnPoints.end()) {
        const Ref<HitTarget> next = waiting.front();
        waiting.pop_front();
        Place(next);
    }
}

// Counts unhit targets on points, so it can dip for a while. With five targets on six points, a
// first hit is replaced at the sixth point; a second hit soon after finds all six held, and the
// count is 4 until the first target is released.
int TargetsSpawner::Standing() const {
    return static_cast<int>(std::ranges::count_if(
        spawnPoints, [](const auto& point) { return point->HitTarget() && !point->HitTarget()->WasHit(); }));
}

void TargetsSpawner::CreateSpawnPoint() {
    const Pose at = spawnPoints.empty() ? transform().WorldPose() : spawnPoints.back()->transform().WorldPose();
    const Ref<GameObject> made = Instantiate(spawnPointPrefab, at, &transform());
    spawnPoints.push_back(made->GetComponent<SpawnPoint>());
}

/// Knock targets over against the clock: each hit adds time.
class HitTargetsMission : public TimeMissionBase {
public:
    void Describe(Fields& fields) override {
        TimeMissionBase::Describe(fields);
        fields.Required("targetsSpawner", targetsSpawner);
    }

private:
    void Start() override {
        targetsSpawner->OnHitTarget.Add(this, &HitTargetsMission::TargetHit);
        TimeMissionBase::Start();
    }

    void OnDestroy() override {
        if (targetsSpawner) targetsSpawner->OnHitTarget.RemoveAll(this);
        TimeMissionBase::OnDestroy();
    }

    void TargetHit(HitTarget&) { AddTime(); }

    Ref<TargetsSpawner> targetsSpawner;
};

const Registered<HitTarget, TargetsSpawner, HitTargetsMission> kTypes;
const Registered<SpawnPoint> kSpawnPoint("HitTargetMission.SpawnPoint");

}  // namespace dentwell
