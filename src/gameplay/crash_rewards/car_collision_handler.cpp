/*
 * Filters the collisions of the player's car and raises one event for living enemies and another
 * for other objects. The car comes from the loader, at once or when it is announced, and Init
 * moves the listener to its damage controller. HandleCollision then drops slow hits and quick
 * repeats before sorting the rest.
 */
#include "gameplay/crash_rewards/car_collision_handler.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

const Registered<CarCollisionHandler> kTypes;

// The controller is looked for on the hit object itself. A missing controller or health counts as
// not living.
bool IsLivingCar(const GameObject& object) {
    const auto car = object.GetComponent<Vorn::CarController>();
    return car && car->CarHealth() && car->CarHealth()->IsAlive();
}

}  // namespace

void CarCollisionHandler::Describe(Fields& fields) { fields.Required("carLoader", carLoader); }

void CarCollisionHandler::OnEnable() {
    if (const auto car = carLoader->CurrentCarController()) return TakeCar(*car);
    carLoader->OnCarControllerLoaded.Add(this, &CarCollisionHandler::TakeCar);
}

void CarCollisionHandler::OnDisable() {
    if (carLoader) carLoader->OnCarControllerLoaded.Remove(this, &CarCollisionHandler::TakeCar);
}

void CarCollisionHandler::OnDestroy() {
    // The collision listener is not tied to enabling; it stays until this point or until Init
    // replaces it.
    if (_vehicleDamageController) {
        _vehicleDamageController->OnCollisionDetect.Remove(this, &CarCollisionHandler::HandleCollision);
    }
}

void CarCollisionHandler::TakeCar(Vorn::CarController& car) {
    if (const auto damage = car.GetComponent<Vorn::VehicleDamageController>()) Init(*damage);
}

void CarCollisionHandler::Init(Vorn::VehicleDamageController& vehicleDamageController) {
    // Enabling again comes back here, and a second subscription would pay twice for every hit.
    if (_vehicleDamageController) {
        _vehicleDamageController->OnCollisionDetect.Remove(this, &CarCollisionHandler::HandleCollision);
    }
    _vehicleDamageController = &vehicleDamageController;
    _vehicleDamageController->OnCollisionDetect.Add(this, &CarCollisionHandler::HandleCollision);
}

void CarCollisionHandler::HandleCollision(const Collision& collision) {
    // Squares are compared to spare a root on slow contacts. A velocity of (6, 0, 8) gives 36 + 64
    // = 100, which is not below 100, so exactly 10 m/s counts.
    if (SqrLength(collision.relativeVelocity) < _sqrMinCollisionSpeed) return;
    GameObject& other = collision.gameObject();
    const float now = Time::Now();
    // A dropped repeat does not renew the time: after a hit at 3.0, one at 3.3 is ignored and one
    // at 3.5 counts. Just the latest object is remembered, so a hit on something else ends the
    // wait.
    if (_lastCollidedObject.Get() == &other && now - _lastCollisionTime < CollisionCooldown) return;
    _lastCollidedObject = &other;
    _lastCollisionTime = now;

    const float speed = Length(collision.relativeVelocity);
    if (other.Tag() != EnemyTag) return OnCollisionWithOther.Raise(speed);
    // A wrecked enemy raises neither event.
    if (IsLivingCar(other)) OnCollisionWithEnemy.Raise(speed);
}

}  // namespace dentwell
