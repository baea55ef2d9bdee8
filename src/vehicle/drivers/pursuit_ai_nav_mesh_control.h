#pragma once

#include "vehicle/drivers/base_ai_control.h"

namespace dentwell {
class Rigidbody;
}

namespace dentwell::Vorn {

class EnemyTargetNavMeshAgent;

/// The chaser for arenas: finds its way round obstacles, rams its target and backs off for another run.
/// It gives up for good when its car dies.
class PursuitAINavMeshControl : public BaseAIControl {
public:
    static constexpr float TimeToResetStuckCar = 3;    // seconds
    static constexpr float TimeToCheckNextEnemy = 10;  // seconds

    // Authored, under these names.
    /// On an object of its own, which the driver keeps ahead of the car.
    Ref<EnemyTargetNavMeshAgent> agent;
    float timeInCollisionBeforeReverse = 3;  // seconds
    /// Metres between the two cars' origins that count as contact.
    float collisionDistance = 2;

    void Describe(Fields& fields) override;

    Ref<Rigidbody> TargetRB() const { return targetBody; }
    /// Changes to the next target; false when there is none.
    bool SetTargetRB();

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDeath() { isDead = true; }
    void PlaceAgent();
    void CheckCollision();
    void ForwardMove();
    void HandleStuckState();
    void BackOff();
    void UpdateTargetIfNeeded();

    Ref<Rigidbody> targetBody;
    float stuckTimer = 0;
    float lastEnemyCheckTime = 0;
    bool inCollision = false;
    float inCollisionTime = 0;
    bool isDead = false;
};

}  // namespace dentwell::Vorn
