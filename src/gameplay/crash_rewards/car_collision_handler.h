#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class CarModel;

namespace Vorn {
class CarController;
class VehicleDamageController;
}  // namespace Vorn

/// Sorts the player car's hard hits into those on a living enemy and the rest. A hit counts from 10 m/s, and the
/// same object again only after half a second.
class CarCollisionHandler : public Component {
public:
    static constexpr float MinCollisionSpeed = 10;  // m/s
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr float CollisionCooldown = 0.5f;  // seconds of game time

    /// With the impact speed in m/s.
    Event<float> OnCollisionWithEnemy;
    Event<float> OnCollisionWithOther;

    void Describe(Fields& fields) override;
    /// Listens to that car's collisions, once however often it is called.
    void Init(Vorn::VehicleDamageController& vehicleDamageController);

private:
    void Awake() override { _sqrMinCollisionSpeed = MinCollisionSpeed * MinCollisionSpeed; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TakeCar(Vorn::CarController& car);
    void HandleCollision(const Collision& collision);

    Ref<CarModel> carLoader;
    Ref<Vorn::VehicleDamageController> _vehicleDamageController;
    Ref<GameObject> _lastCollidedObject;
    float _lastCollisionTime = 0;
    float _sqrMinCollisionSpeed = 0;
};

}  // namespace dentwell
