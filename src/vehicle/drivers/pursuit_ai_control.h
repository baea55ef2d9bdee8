#pragma once

#include "vehicle/drivers/base_ai_control.h"

namespace dentwell {
class Rigidbody;
}

namespace dentwell::Vorn {

/// Waits until it sees its target, then drives straight at where the target will be.
class PursuitAIControl : public BaseAIControl {
public:
    // Authored, under these names.
    Ref<Rigidbody> TargetRB;
    bool playerIsOnlyTarget = false;
    /// Seconds of unbroken contact after which the car counts as stuck.
    float timeInCollisionbBeforeReverse = 3;
    float timeToCheckNextEnemy = 10;  // seconds

    void Describe(Fields& fields) override;

    bool InPursuit() const { return inPursuit; }
    Vec3 TargetPoint() const { return targetPoint; }
    Vec3 TurnPredictionPoint() const { return turnPredictionPoint; }

    void SetPlayerAsTarget();
    /// Changes to the next target; false when there is none.
    bool SetTargetRB();

    void OnCollisionEnter(const Collision&) override { inCollision = true; }
    void OnCollisionExit(const Collision&) override;

private:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void PickAgain();
    void ForwardMove();
    void UpdateHit();
    void SetTargetProcess();

    PursuitAIConfig pursuit;
    Vec3 targetPoint;
    Vec3 turnPredictionPoint;
    bool inPursuit = false;
    float lastHitTime = 0;
    float startHitPointDistance = 0;
    float currentTimeToCheckNextEnemy = 0;
    bool inCollision = false;
    float inCollisionTime = 0;
};

}  // namespace dentwell::Vorn
