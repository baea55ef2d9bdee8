/*
 * Drives the car along the agent's path towards the target body, or backs it off once it has been
 * stuck. FixedUpdate first makes sure the target can be chased, then measures contact, then runs
 * either ForwardMove or BackOff. ForwardMove ends in HandleStuckState, which sets `reverse`;
 * BackOff clears it after ReverceTime. Both count with `reverseTimer`, first for the wait and then
 * for the reversing, so it goes back to zero at each handover.
 */
#include "vehicle/drivers/pursuit_ai_nav_mesh_control.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/drivers/enemy_target_nav_mesh_agent.h"
#include "vehicle/drivers/pursuit_targets.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell::Vorn {
namespace {

const Registered<PursuitAINavMeshControl> kTypes;

constexpr float kAgentLead = 2;  // metres ahead of the car

}  // namespace

void PursuitAINavMeshControl::Describe(Fields& fields) {
    BaseAIControl::Describe(fields);
    fields.Required("agent", agent);
    fields.Optional("timeInCollisionBeforeReverse", timeInCollisionBeforeReverse);
    fields.Optional("collisionDistance", collisionDistance);
}

void PursuitAINavMeshControl::Start() {
    BaseAIControl::Start();
    if (car->CarHealth()) car->CarHealth()->OnDie.Add(this, &PursuitAINavMeshControl::OnDeath);
    PlaceAgent();
    SetTargetRB();
}

bool PursuitAINavMeshControl::SetTargetRB() {
    const Ref<Rigidbody> next = NextTarget(targetBody, *GetComponent<CarController>());
    // With no other target to be had, the old one and its path stay in force.
    if (!next) return false;
    targetBody = next;
    agent->UpdatePath(next->Position());
    return true;
}

void PursuitAINavMeshControl::FixedUpdate() {
    if (isDead) return;
    // An empty target is refused here too, which is what lets the steps below dereference
    // `targetBody`. A replacement is first driven at on the next step.
    if (!CanBeChased(targetBody, *car)) {
        ReleaseControls();
        reverse = false;
        SetTargetRB();
        return;
    }
    CheckCollision();
    if (reverse) {
        BackOff();
    } else {
        ForwardMove();
    }
    UpdateTargetIfNeeded();
    if (inCollision) inCollisionTime += Time::kFixedStep;
}

void PursuitAINavMeshControl::LateUpdate() {
    if (!isDead) PlaceAgent();
}

void PursuitAINavMeshControl::PlaceAgent() {
    agent->transform().SetPosition(transform().Position() + transform().Forward() * kAgentLead);
}

void PursuitAINavMeshControl::CheckCollision() {
    // Compares squares to spare a root: at the default 2 metres, cars 1.5 apart give 2.25 < 4 and
    // touch.
    inCollision = SqrLength(transform().Position() - targetBody->Position()) < Square(collisionDistance);
    // One step apart wipes the count, so the limit applies to unbroken contact.
    if (!inCollision) inCollisionTime = 0;
}

void PursuitAINavMeshControl::ForwardMove() {
    SetHandBrake(false);
    const Vec3 target = targetBody->Position();
    if (agent->TimeToUpdatePath(target) || agent->HasInvalidPath()) {
        agent->UpdatePath(target + targetBody->Velocity() * config.SpeedFactorToTargetPoint);
    }
    const std::vector<Vec3>& corners = agent->Path().corners;
    if (corners.size() < 2) return;

    const float angle = AngleTo(corners[1]);
    // A corner off by half of LookAngleSppedFactor gives 0.5, midway between MinSpeed and
    // MaxSpeed; one behind the car gives MinSpeed.
    const float straightness = IsBehind(corners[1]) ? 0 : 1 - std::abs(angle) / config.LookAngleSppedFactor;
    SetVertical(PedalFor(Lerp(config.MinSpeed, config.MaxSpeed, straightness)));
    SteerBy(angle);
    HandleStuckState();
}

void PursuitAINavMeshControl::HandleStuckState() {
    if (!IsStalled() && inCollisionTime <= timeInCollisionBeforeReverse) {
        reverseTimer = stuckTimer = 0;
        return;
    }
    reverseTimer += Time::kFixedStep;
    stuckTimer += Time::kFixedStep;
    if (reverseTimer >= config.ReverceWaitTime) {
        EnterReverse();
        reverseTimer = 0;
        // `stuckTimer` is kept through the back-off, which doesn't advance it. With a
        // ReverceWaitTime of 1, three waits with no free step between them add up to
        // TimeToResetStuckCar, and the car is reset.
        reverse = true;
    }
    if (stuckTimer >= TimeToResetStuckCar) {
        ReleaseControls();
        car->ResetVehicle();
        stuckTimer = 0;
    }
}

void PursuitAINavMeshControl::BackOff() {
    reverseTimer += Time::kFixedStep;
    if (reverseTimer < config.ReverceTime) return;
    reverse = false;
    reverseTimer = 0;
}

void PursuitAINavMeshControl::UpdateTargetIfNeeded() {
    if (Time::Now() - lastEnemyCheckTime < TimeToCheckNextEnemy) return;
    lastEnemyCheckTime = Time::Now();
    SetTargetRB();
}

}  // namespace dentwell::Vorn
