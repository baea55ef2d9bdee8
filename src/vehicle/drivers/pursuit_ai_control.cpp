/*
 * Chases a rigidbody: it waits on the hand brake until it notices the target, then steers at where
 * the target will be. Each fixed step first checks that the target can still be chased, and
 * otherwise lets go and picks another for the next step. While inPursuit is false only the
 * noticing runs; once true, the driving does, with the base class handling a stuck car. Unless the
 * player is the only target, the choice is renewed at intervals.
 */
#include "vehicle/drivers/pursuit_ai_control.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/drivers/pursuit_targets.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<PursuitAIControl> kTypes;

constexpr float kRayClearance = 0.1f;  // metres beyond the car

}  // namespace

void PursuitAIControl::Describe(Fields& fields) {
    BaseAIControl::Describe(fields);
    fields.Optional("TargetRB", TargetRB);
    fields.Optional("playerIsOnlyTarget", playerIsOnlyTarget);
    fields.Optional("timeInCollisionbBeforeReverse", timeInCollisionbBeforeReverse);
    fields.Optional("timeToCheckNextEnemy", timeToCheckNextEnemy);
}

void PursuitAIControl::OnEnable() {
    // A driver that is enabled again has to notice its target anew and does not resume an old
    // reverse.
    reverse = inCollision = inPursuit = false;
    reverseTimer = inCollisionTime = lastHitTime = currentTimeToCheckNextEnemy = 0;
    if (!TargetRB && playerIsOnlyTarget) SetPlayerAsTarget();
}

void PursuitAIControl::Start() {
    BaseAIControl::Start();
    // A target set beforehand is kept only when the player is the sole target; otherwise a choice
    // is made at the start.
    if (!playerIsOnlyTarget || !TargetRB) PickAgain();
    if (const auto own = AIConfigAsset.As<PursuitAIConfigAsset>()) pursuit = own->PursuitAIConfig;
    startHitPointDistance = car->Size() / 2 + kRayClearance;
}

void PursuitAIControl::SetPlayerAsTarget() { TargetRB = PlayerBody(); }

bool PursuitAIControl::SetTargetRB() {
    const Ref<Rigidbody> next = NextTarget(TargetRB, *GetComponent<CarController>());
    // When there is no other candidate, the current target stays.
    if (next) TargetRB = next;
    return static_cast<bool>(next);
}

void PursuitAIControl::PickAgain() {
    if (playerIsOnlyTarget) {
        SetPlayerAsTarget();
    } else {
        SetTargetRB();
    }
}

void PursuitAIControl::OnCollisionExit(const Collision&) {
    inCollision = false;
    // Separate short bumps do not add up; only lasting contact leads to a reverse.
    inCollisionTime = 0;
}

void PursuitAIControl::FixedUpdate() {
    // Must come first, since the steps below read the target's position and velocity.
    if (!CanBeChased(TargetRB, *car)) {
        ReleaseControls();
        reverse = false;
        return PickAgain();
    }
    if (reverse) {
        ReverseMove();
    } else {
        ForwardMove();
        UpdateHit();
    }
    if (!playerIsOnlyTarget) SetTargetProcess();
    if (inCollision) inCollisionTime += Time::kFixedStep;
}

void PursuitAIControl::ForwardMove() {
    SetHandBrake(!inPursuit);
    if (!inPursuit) return ReleaseControls();

    // For a pursuer the look-ahead distances are seconds of lead.
    const Vec3 position = TargetRB->Position();
    const Vec3 velocity = TargetRB->Velocity();
    // With the defaults the lead is 5.5 seconds, so for a target at 10 m/s the car steers 55 m
    // ahead of it.
    targetPoint = position + velocity * (config.OffsetToTargetPoint + config.SpeedFactorToTargetPoint);
    turnPredictionPoint = position + velocity * (config.OffsetTurnPrediction + config.SpeedFactorToTurnPrediction);
    // SpeedForBend rises again at wide angles and would give full speed for a point straight
    // behind, so turning round is held to MinSpeed.
    const float speed =
        IsBehind(targetPoint) ? config.MinSpeed : SpeedForBend(AngleTo(turnPredictionPoint), config.MaxSpeed);
    SetVertical(PedalFor(speed));
    SteerBy(AngleTo(targetPoint));
    CheckStuck(IsStalled() || inCollisionTime > timeInCollisionbBeforeReverse);
}

void PursuitAIControl::UpdateHit() {
    if (inPursuit) return;
    const Vec3 toTarget = TargetRB->Position() - transform().Position();
    // Nearness is tested at each step, whichever way the car faces; the ray below is cast only
    // once per HitDellayTime.
    inPursuit = SqrLength(toTarget) <= Square(pursuit.VisibilityAreaIgnoreObstacle);
    if (inPursuit || Time::Now() - lastHitTime < pursuit.HitDellayTime) return;

    lastHitTime = Time::Now();
    const Vec3 direction = Normalized(toTarget);
    const Vec3 eye = transform().Position() + direction * startHitPointDistance + kUp * pursuit.HitPointHeight;
    const auto hit = Physics::Raycast(eye, direction, pursuit.VisibilityArea, pursuit.ObstacleHitMask);
    // Seen from afar, the target must be in the front half and be the first thing the ray hits, so
    // anything in the mask that stands between hides it.
    inPursuit = Dot(direction, transform().Forward()) > 0 && hit && hit->rigidbody == TargetRB;
}

void PursuitAIControl::SetTargetProcess() {
    // Despite its name, the field holds the moment of the last choice, not a running count.
    if (Time::Now() - currentTimeToCheckNextEnemy < timeToCheckNextEnemy) return;
    currentTimeToCheckNextEnemy = Time::Now();
    SetTargetRB();
}

}  // namespace dentwell::Vorn
