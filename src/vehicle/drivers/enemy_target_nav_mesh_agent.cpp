/*
 * Decides when a pursuer needs a new path and asks the navigation agent for it. Update counts the
 * time since the last plan, and UpdatePath restarts that count and remembers the target's position
 * for the next comparison.
 */
#include "vehicle/drivers/enemy_target_nav_mesh_agent.h"

#include "platform/device/device.h"
#include "platform/prelude.h"

namespace dentwell::Vorn {

const Registered<EnemyTargetNavMeshAgent> kTypes;

void EnemyTargetNavMeshAgent::Describe(Fields& fields) {
    fields.Required("agent", agent);
    fields.Optional("_repathRate", repathRate);
    fields.Optional("_targetMoveThreshold", targetMoveThreshold);
}

void EnemyTargetNavMeshAgent::Update() { timeAfterRepath += Time::Delta(); }

bool EnemyTargetNavMeshAgent::TimeToUpdatePath(Vec3 target) const {
    // The threshold is compared with a squared distance, so a value of 4 means 2 metres. Both
    // conditions must hold.
    return SqrLength(target - lastTargetPosition) > targetMoveThreshold && timeAfterRepath > repathRate;
}

bool EnemyTargetNavMeshAgent::HasInvalidPath() const {
    return !agent->HasPath() || agent->PathStatus() == NavMeshPathStatus::PathInvalid;
}

const NavMeshPath* EnemyTargetNavMeshAgent::UpdatePath(Vec3 target) {
    if (Device().debugBuild) Log::Info("Update Path");  // with a target out of reach, this is every step
    // Recorded before planning, so a failed attempt also delays the next TimeToUpdatePath.
    lastTargetPosition = target;
    timeAfterRepath = 0;
    return agent->SetDestination(target) ? &agent->Path() : nullptr;
}

}  // namespace dentwell::Vorn
