#include "modes/events/halloween/magma.h"

#include "gameplay/demolition/destructible_object.h"
#include "gameplay/level/player_detect_trigger.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/particle_system.h"

namespace dentwell {

const Registered<Magma> kTypes;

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
