#include "modes/events/halloween/magma.h"

#include "gameplay/cars/car_respawn_manager.h"
#include "gameplay/demolition/destructible_object.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

/// Lava that the player's car does not come out of: it wrecks it, for a level that ends only with a wreck. With a
/// `respawn`, a wreck that the lava took and that is then repaired is put back where the car started, since a car
/// repaired at the bottom of the lava could only burn again.
class LethalMagma : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("magma", magma);
        fields.Required("carModel", carModel);
        fields.Optional("respawn", respawn);
    }

private:
    void OnEnable() override { magma->OnPlayerDetected.Add(this, &LethalMagma::Burn); }
    void OnDisable() override {
        if (magma) magma->OnPlayerDetected.RemoveAll(this);
    }
    void Burn() {
        if (const auto car = carModel->CurrentCarController(); car && car->EngineDamageableObject) {
            car->EngineDamageableObject->Kill();
            burnt = car;
        }
    }
    void FixedUpdate() override {
        if (!burnt || !respawn) return;
        const auto car = carModel->CurrentCarController();
        if (car != burnt) {
            burnt = {};
        } else if (car->CarHealth() && car->CarHealth()->IsAlive()) {
            burnt = {};
            respawn->RespawnCar();
        }
    }

    Ref<Magma> magma;
    Ref<CarModel> carModel;
    Ref<CarRespawnManager> respawn;
    Ref<Vorn::CarController> burnt;  // the car that the lava wrecked, until it is repaired
};

const Registered<Magma, LethalMagma> kTypes;

}  // namespace

void Magma::Describe(Fields& fields) {
    fields.Optional("_trigger", trigger);
    fields.Optional("splash", splash);
}

void Magma::OnLoaded() {
    if (GetComponent<BoxCollider>() || !GetComponent<Rigidbody>()) MakeBoxATrigger(*this, trigger);
}

void Magma::OnTriggerEnter(Collider& other) {
    Splash(other);
    if (const Ref<DestructibleObject> prop = other.GetComponent<DestructibleObject>()) {
        OnDestructibleDetected.Raise(*prop);
    } else if (other.CompareTag(PlayerDetectTrigger::PlayerTag)) {
        OnPlayerDetected.Raise();
    } else if (other.CompareTag(PlayerDetectTrigger::EnemyTag)) {
        OnEnemyDetected.Raise(other);
    }
}

void Magma::Splash(const Collider& other) {
    if (!splash || !other.GetComponentInParent<Rigidbody>()) return;
    const Vec3 at = other.transform().Position();
    splash->transform().SetPosition({at.x, splash->transform().Position().y, at.z});
    splash->Play();
}

}  // namespace dentwell
