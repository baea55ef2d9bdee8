/*
 * Drives a route by steering at the midpoint between the aiming point and the bend look-ahead,
 * trading the foot brake for the hand brake in sharp bends. A step first updates the progress,
 * then either goes on reversing or sets wheel and pedals. The obstacle ray comes last, so what it
 * finds slows the car from the next step on.
 */
#include "vehicle/drivers/drift_ai_control.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<DriftAIControl> kTypes;

constexpr float kRayClearance = 0.5f;      // metres beyond the car
constexpr float kHandBrakeExcess = -0.2f;  // the pedal below which a sharp bend is taken on the hand brake

}  // namespace

void DriftAIControl::OnStarted() {
    if (const auto own = AIConfigAsset.As<DriftAIConfigAsset>()) drift = own->DriftAIConfig;
    startPointDistance = car->Size() / 2 + kRayClearance;
}

void DriftAIControl::Drive() {
    if (Finished()) {
        // ReleaseControls leaves the hand brake alone, so it stays on and holds the car at the
        // finish.
        SetHandBrake(true);
        return ReleaseControls();
    }
    UpdateProgress();
    if (reverse) return ReverseMove();
    ForwardMove();
    UpdateMainHit();
}

void DriftAIControl::ForwardMove() {
    LookAhead();
    targetPointResult = (TargetPoint().Position + TurnPredictionPoint().Position) / 2.0f;
    const float angle = AngleTo(targetPointResult);
    float target = SpeedForBend(angle, config.MaxSpeed);
    if (aheadBody) {
        // A body 6 m ahead in a 15 m range gives 0.4: if it does 10 m/s and the target is 30, the
        // result is 18. The minimum keeps a faster car ahead from raising the target.
        const float room = distanceToAheadRB / drift.ObstacleHitDistance;
        target = std::min(target, Lerp(Length(aheadBody->Velocity()), target, room));
    }

    const float pedal = PedalFor(std::min(target, SpeedLimit()));
    // By default sharp means beyond 15 degrees. The hand brake then comes on when the speed
    // exceeds 1.25 times the target, where the pedal falls below -0.2.
    const bool sharp = std::abs(angle) > config.LookAngleSppedFactor / 2;
    SetVertical(sharp ? std::max(pedal, 0.0f) : pedal);
    SetHandBrake(sharp && pedal < kHandBrakeExcess);
    SteerBy(angle);
    CheckStuck(IsStalled());
}

void DriftAIControl::EnterReverse() {
    SetVertical(-1);
    SetHorizontal(-Horizontal());
}

void DriftAIControl::UpdateMainHit() {
    if (Time::Now() - lastMainHitTime < drift.HitDellayTime) return;
    lastMainHitTime = Time::Now();
    // Midway between the nose and the direction of travel, so that in a slide the ray also covers
    // where the car is heading.
    const Vec3 direction = (transform().Forward() + Normalized(car->RB()->Velocity())) / 2.0f;
    const Vec3 origin = transform().TransformPoint(kUp * drift.HitPointHeight) + direction * startPointDistance;
    const auto hit = Physics::Raycast(origin, direction, drift.ObstacleHitDistance, drift.ObstacleHitMask);
    aheadBody = hit ? hit->rigidbody : nullptr;
    distanceToAheadRB = hit ? hit->distance : std::numeric_limits<float>::max();
}

}  // namespace dentwell::Vorn
