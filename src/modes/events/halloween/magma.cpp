#include "modes/events/halloween/magma.h"

#include "gameplay/demolition/destructible_object.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"
#include "player/car/car_model.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Lava that the player's car does not come out of: it wrecks it, for a level that ends only with a wreck.
class LethalMagma : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("magma", magma);
        fields.Required("carModel", carModel);
    }

private:
    void OnEnable() override { magma->OnPlayerDetected.Add(this, &LethalMagma::Burn); }
    void OnDisable() override {
        if (magma) magma->OnPlayerDetected.RemoveAll(this);
    }
    void Burn() {
        if (const auto car = carModel->CurrentCarController(); car && car->EngineDamageableObject) {
            car->EngineDamageableObject->Kill();
        }
    }

    Ref<Magma> magma;
    Ref<CarModel> carModel;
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
