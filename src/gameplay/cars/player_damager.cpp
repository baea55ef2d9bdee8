/*
 * Deals engine damage to the player's car when the collision detector reports a contact. A hit
 * needs a body with a car controller and an engine to damage; otherwise it is ignored and starts
 * no rest.
 */
#include "gameplay/demolition/player_collision_detector.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// A hazard: it damages the engine of the player's car at each contact, and then rests.
class PlayerDamager : public Component {
    void Describe(Fields& fields) override {
        fields.Required("playerCollisionDetector", playerCollisionDetector);
        fields.Optional("damageOnHit", damageOnHit);
        fields.Optional("hitCooldown", hitCooldown);
    }

    void OnEnable() override {
        playerCollisionDetector->OnPlayerCollisionEnter.Add(this, &PlayerDamager::DamagePlayer);
        // Enabling again clears any rest left over, so the next contact hurts at once.
        readyAt = 0;
    }

    void OnDisable() override {
        if (playerCollisionDetector) playerCollisionDetector->OnPlayerCollisionEnter.RemoveAll(this);
    }

    void DamagePlayer(const Collision& collision) {
        if (Time::Now() < readyAt || !collision.rigidbody) return;
        const auto car = collision.rigidbody->GetComponent<Vorn::CarController>();
        if (!car || !car->EngineDamageableObject) return;
        car->EngineDamageableObject->SetDamage(damageOnHit);
        // With a cooldown of 2 seconds, a hit at 10 blocks further ones until 12. At the default
        // of 0 the next contact counts at once, even at the same moment.
        readyAt = Time::Now() + hitCooldown;
    }

    Ref<PlayerCollisionDetector> playerCollisionDetector;
    float damageOnHit = 20;
    float hitCooldown = 0;  // seconds
    float readyAt = 0;
};

const Registered<PlayerDamager> kTypes;

}  // namespace
}  // namespace dentwell
