/*
 * Holds a dummy's bodies kinematic and listens to a set of damageable parts; the first report that
 * is strong enough frees it from its parent and throws it. The flag `isTakeDamage` makes this a
 * one-way change, while disabling the component merely drops the subscriptions.
 */
#include "vehicle/damage/manequen.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/part_lifetime.h"

namespace dentwell {
namespace {

const Registered<Manequen, ManequenPart> kTypes;

constexpr int kFloorLayer = 21;
constexpr int kVehicleLayer = 8;
// Its length is about 1.12, so a `force` of 100 gives an impulse of about 112 N s.
constexpr Vec3 kThrowDirection{0, 0.5f, 1};  // in the world, whichever way the car faces

}  // namespace

void Manequen::Describe(Fields& fields) {
    fields.Optional("_rigidbodys", rigidbodys);
    fields.Optional("_damageableObjects", damageableObjects);
    fields.Required("_spine", spine);
    fields.Optional("_minDamage", minDamage);
    fields.Optional("_force", force);
    fields.Required("_renderingPart", renderingPart);
}

void Manequen::OnEnable() {
    // Once thrown, the dummy must not be frozen or subscribed again when it is re-enabled.
    if (isTakeDamage) return;
    for (const Ref<Rigidbody>& body : rigidbodys) body->SetKinematic(true);
    Subscribe();
}

void Manequen::Subscribe() {
    for (const auto& part : damageableObjects) {
        if (part) part->OnTakeDamage.Add(this, &Manequen::OnTakeDamage);
    }
}

void Manequen::Unsubscribe() {
    for (const auto& part : damageableObjects) {
        if (part) part->OnTakeDamage.Remove(this, &Manequen::OnTakeDamage);
    }
}

void Manequen::OnTakeDamage(float reportedForce, Transform&, Ref<Rigidbody>) {
    if (isTakeDamage || reportedForce < minDamage) return;
    isTakeDamage = true;
    Unsubscribe();
    transform().SetParent(nullptr);
    // The bodies must be freed before the push, since a kinematic body does not respond to
    // impulses.
    for (const Ref<Rigidbody>& body : rigidbodys) body->SetKinematic(false);
    spine->AddForce(kThrowDirection * force, ForceMode::Impulse);
    renderingPart->AddComponent<PartLifetime>()->SetRoot(gameObject());
}

void ManequenPart::OnCollisionEnter(const Collision& collision) {
    if (collision.Layer() == kFloorLayer) gameObject().SetLayer(kVehicleLayer);
}

}  // namespace dentwell
