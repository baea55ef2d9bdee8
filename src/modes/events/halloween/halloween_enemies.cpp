/*
 * Registers the two enemy components with a local ghost, which keeps sending its navigation agent
 * to where the player's car is now.
 */
#include "modes/events/halloween/halloween_enemies.h"

#include "gameplay/cars/cars_manager.h"
#include "modes/events/halloween/magma.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

/// A ghost that glides after the player's car over the navigation mesh.
class GhostController : public Component {
public:
    static constexpr float HitDellayTime = 0.25f;  // seconds between new destinations

    void Describe(Fields& fields) override { fields.Required("navMeshAgent", navMeshAgent); }

private:
    void Start() override {
        // Looked up once: without a rig the target stays empty and FixedUpdate returns at once.
        if (const auto rig = Vorn::GameController::Instance()) target = rig->PlayerCar1();
    }

    void FixedUpdate() override {
        if (!target || Time::Now() - lastHitTime < HitDellayTime) return;
        lastHitTime = Time::Now();
        navMeshAgent->SetDestination(target->transform().Position());
    }

    Ref<NavMeshAgent> navMeshAgent;
    Ref<Vorn::CarController> target;
    // Starts one interval in the past, so the first step passes even at time 0: 0 - (-0.25) is not
    // below 0.25.
    float lastHitTime = -HitDellayTime;
};

const Registered<HalloweenEnemy, HalloweenPinataEnemySpawner, GhostController> kTypes;

}  // namespace
}  // namespace dentwell
