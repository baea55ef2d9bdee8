/*
 * Keeps the health of a car's part and announces its changes and its death. Blows go through
 * SetDamage and are capped before they count; Kill takes all that is left, and both end in Death.
 * InitDamageObject has to run before the first blow, because the percentage divides by the health
 * it records.
 */
#include "vehicle/damage/damageable_object.h"

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell::Vorn {
namespace {

const Registered<DamageableObject, MoveableDO> kTypes;

/// Just enough to throw a dummy of the default threshold.
constexpr float kDeathForce = 5.6f;

Vec3 MeanVertex(Ref<MeshRenderer> renderer) {
    if (!renderer || !renderer->SharedMesh() || renderer->SharedMesh()->positions.empty()) return {};
    const std::vector<Vec3>& positions = renderer->SharedMesh()->positions;
    Vec3 sum;
    for (const Vec3& position : positions) sum += position;
    return sum / static_cast<float>(positions.size());
}

}  // namespace

void DamageableObject::Describe(Fields& fields) {
    fields.Optional("Health", Health);
    fields.Optional("MaxDamage", MaxDamage);
}

Vec3 DamageableObject::LocalCenterPoint() const {
    // Worked out on first use and then kept, so later changes to the mesh do not move it.
    if (!localCenterPoint) localCenterPoint = MeanVertex(GetComponent<MeshRenderer>());
    return *localCenterPoint;
}

void DamageableObject::InitDamageObject() {
    if (isInited) return;
    isInited = true;
    initHealth = Health;
    healthPercent = 1;
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    // The cap is MaxDamage, not the health left. With 30 left and a cap of 50, a blow of 80 leaves
    // -20, and listeners hear -50.
    damage = GetClampedDamage(damage);
    Health -= damage;
    healthPercent = Clamp01(Health / initHealth);
    // A listener may deal the fatal blow itself, and then the death is that call's to announce.
    const bool fatal = IsDead();
    OnChangeHealthAction.Raise(-damage);
    if (fatal) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    // Emptied before anyone is told, so a listener that strikes again finds the part dead and
    // cannot cause a second death.
    const float lost = std::exchange(Health, 0);
    healthPercent = 0;
    OnChangeHealthAction.Raise(-lost);
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::ResetToDefault() {
    healthPercent = 1;
    Health = initHealth;
    OnChangeHealthAction.Raise(initHealth);
}

void DamageableObject::DoDeath() { OnTakeDamage.Raise(kDeathForce, transform(), nullptr); }

void MoveableDO::Awake() {
    InitDamageObject();
    defaultPosition = transform().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 offset) { transform().SetLocalPosition(transform().LocalPosition() + offset); }

void MoveableDO::ResetToDefault() {
    DamageableObject::ResetToDefault();
    // Before Awake no place has been recorded, and the part would jump to its parent's origin.
    if (IsAwake()) transform().SetLocalPosition(defaultPosition);
}

}  // namespace dentwell::Vorn
