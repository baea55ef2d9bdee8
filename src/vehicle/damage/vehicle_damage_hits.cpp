/*
 * Turns collisions into blows and spreads each over the car. A first touch or a lasting contact
 * must pass the time and strength tests in `TakeHit`; each contact used then goes through
 * `SetDamage`, where `BlowOf` works out push, damage and radius. Vertices, movable parts and
 * panels are dealt with at once, while part damage is only noted; `FinalizeDamage` then applies it
 * and marks the dented meshes as changed. Code that calls `SetDamage` directly must finish with
 * `FinalizeDamage` too.
 */
#include "platform/geometry/mesh.h"
#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace dentwell::Vorn {
namespace {

constexpr float kImpulseScale = 0.001f;  // puts newton-seconds on the scale of an impact speed
constexpr float kLeastHit = 1;           // m/s
constexpr float kLightBodyRatio = 0.1f;  // of the car's mass
constexpr float kStrengthScale = 0.3f;
constexpr float kLeastStrength = 0.02f;
constexpr float kPushScale = 0.01f;  // metres for each m/s
constexpr float kAtOrigin = 0.001f;  // metres

/// A lasting contact either scrapes, when its speed outweighs its impulse, or squeezes. Both push inwards.
DamageData LastingContact(const Collision& collision, const ContactPoint& contact, Vec3 squeeze, Vec3 center) {
    DamageData data{.DamagePoint = contact.point};
    const float speed = Length(collision.relativeVelocity);
    if (speed > Length(squeeze)) {
        data.DamageForce = collision.relativeVelocity;
        data.SurfaceNormal = contact.normal;
    } else if (speed < Length(squeeze)) {
        data.DamageForce = squeeze;
        data.SurfaceNormal = Normalized(collision.impulse);
    }
    // A force that points away from the car's centre is turned round. The normal turns with it, so
    // their dot product in `BlowOf` keeps its sign.
    if (Dot(data.DamageForce, contact.point - center) > 0) {
        data.DamageForce = -data.DamageForce;
        data.SurfaceNormal = -data.SurfaceNormal;
    }
    return data;
}

}  // namespace

/// What one contact comes to, in world space.
struct VehicleDamageController::Blow {
    Vec3 point;
    Vec3 push;  // metres, before `DeformMultiplier`
    float damage = 0;
    float radius = 0;
    const Curve* falloff = nullptr;

    /// How much of it arrives at `place` from `origin`; empty out of reach.
    std::optional<float> ShareAt(Vec3 place, Vec3 origin) const {
        // Works on squared lengths: at 1 m with a radius of 2 m the curve is read at 0.25. A
        // radius of 0 reaches nothing, so there is no division by zero.
        const float gap = SqrLength(place - origin);
        return gap < Square(radius) ? std::optional(falloff->Evaluate(gap / Square(radius))) : std::nullopt;
    }

    std::optional<float> ShareOf(Ref<DamageableObject> part) const {
        if (!part || part->IsDead()) return {};
        return ShareAt(part->transform().TransformPoint(part->LocalCenterPoint()), point);
    }
};

void VehicleDamageController::OnCollisionEnter(const Collision& collision) {
    OnCarHitStart.Raise();
    OnCollisionDetect.Raise(collision);
    TakeHit(collision, false);
}

void VehicleDamageController::OnCollisionStay(const Collision& collision) { TakeHit(collision, true); }

void VehicleDamageController::OnCollisionExit(const Collision&) { OnCarHitEnd.Raise(); }

void VehicleDamageController::TakeHit(const Collision& collision, bool stay) {
    // Measured from the last accepted hit; contacts that fail the strength test below do not
    // restart the wait.
    if (Time::Now() - lastHitTime < MinTimeBetweenCollisions) return;
    // An impulse of 20,000 N s counts as 20 on the speed scale, and one of 50,000 is held to the
    // default limit of 35. A first touch is judged by speed alone.
    const Vec3 squeeze = stay ? ClampLength(collision.impulse * kImpulseScale, MaxImpulseMagnitude) : Vec3();
    const float impulse = Length(squeeze);
    const float speed = Length(collision.relativeVelocity);
    if (std::max(speed, impulse) * damageFactor <= kLeastHit) return;

    const float massFactor = MassFactorOf(collision);
    const int count = std::min(static_cast<int>(collision.contacts.size()), MaxContactPoints);
    for (int i = 0; i < count; ++i) {
        const ContactPoint& contact = collision.contacts[i];
        DamageData data = stay ? LastingContact(collision, contact, squeeze, CenterPoint())
                               : DamageData{contact.point, collision.relativeVelocity, contact.normal};
        data.MassFactor = massFactor;
        SetDamage(data, stay);
    }
    if (EnableLogAndGizmo)
        Log::Info("{} {}", impulse >= speed ? "impuls" : "relativeVelocity", std::max(impulse, speed));

    FinalizeDamage();
    lastHitTime = Time::Now();
    RefreshHealth();
}

float VehicleDamageController::MassFactorOf(const Collision& collision) const {
    if (!collision.rigidbody) return 1;
    // A prop that this very hit has burst is kinematic by now, and has lost its collider, but it was no wall.
    const bool burst = collision.collider && !collision.collider->IsEnabled();
    if (collision.rigidbody->IsKinematic() && !burst) return 1;
    const float ratio = Clamp01(collision.rigidbody->Mass() / body->Mass());
    // Against a car of 1000 kg, a 40 kg prop has a ratio of 0.04 and so a factor of 0.2, while one
    // of 200 kg counts in full.
    return ratio <= kLightBodyRatio ? std::sqrt(ratio) : 1;
}

std::optional<VehicleDamageController::Blow> VehicleDamageController::BlowOf(const DamageData& data) const {
    const Vec3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const Vec3 direction = Normalized(force);
    // 0 when the force is square to the normal or against it, 1 when it runs along it.
    const float facing = Clamp01(Dot(data.SurfaceNormal, direction));
    // Runs from 0, straight away from the centre, to 2, straight at it, so `strength` is at most
    // 0.6.
    const float aim = Dot(direction, Normalized(CenterPoint() - data.DamagePoint)) + 1;
    const float strength = facing * aim * kStrengthScale;
    if (strength <= kLeastStrength) return {};

    // A square hit of 20 m/s aimed at the centre, with both factors 1 and default settings, has
    // strength 0.6: a push of 0.12 m, damage of 12 and a radius of 1.2 m. The mass factor lowers
    // damage and radius but not the push.
    const float hitDamage = Length(force) * damageFactor * data.MassFactor;
    return Blow{.point = data.DamagePoint,
                .push = force * (damageFactor * strength * kPushScale),
                .damage = strength * hitDamage,
                .radius = MaxDeformRadiusInMaxMag * hitDamage / MaxCollisionMagnitude,
                .falloff = &DamageDistanceCurve};
}

void VehicleDamageController::SetDamage(const DamageData& data, bool fromStay) {
    const std::optional<Blow> blow = BlowOf(data);
    if (!blow) return;
    float meshDamage = 0;
    for (DamageMeshData& target : damageableMeshes) {
        if (target.transform) meshDamage += Dent(target, *blow);
    }
    // Lasting contacts dent without costing mesh health. The mean is over all meshes, hit or not.
    if (!fromStay && meshDamage > 0) currentMeshHealth -= meshDamage / static_cast<float>(damageableMeshes.size());
    DamageParts(*blow);
    MoveParts(*blow);
    LoosenParts(*blow);
    OnDamageAction.Raise(data);
}

float VehicleDamageController::Dent(DamageMeshData& target, const Blow& blow) const {
    const Vec3 origin = target.transform->InverseTransformPoint(blow.point);
    dentwell::Bounds reach = target.mesh->LocalBounds();
    reach.extents += blow.radius / 2;
    if (!reach.Contains(origin)) return 0;

    const Vec3 push = target.transform->InverseTransformDirection(blow.push);
    const auto frequency = static_cast<float>(NoiseSize);
    float strain = 0;
    std::vector<Vec3>& vertices = target.mesh->positions;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec3& vertex = vertices[i];
        const std::optional<float> share = blow.ShareAt(vertex, origin);
        if (!share) continue;
        // Depends only on where the vertex is, so duplicate vertices along a seam move together
        // and the surface does not split.
        const float crumple = UseNoise ? PerlinNoise(vertex.x * frequency, vertex.y * frequency) + 0.5f : 1;
        const Vec3 delta = push * (DeformMultiplier * *share * crumple);
        // Blow after blow crumples the metal further, but no vertex strays so far that it passes its neighbours.
        vertex = target.defaultVerts[i] + ClampLength(vertex + delta - target.defaultVerts[i], MaxDentDepth);
        target.damaged = true;
        // A shift counts by its size against the vertex's distance from the mesh origin: 0.03 m at
        // 1.5 m adds 0.02. Vertices within 1 mm of the origin are left out, as the division would
        // blow up.
        if (const float arm = SqrLength(vertex); arm > Square(kAtOrigin)) strain += std::sqrt(SqrLength(delta) / arm);
    }
    // Divided by all vertices, not just those moved. Meshes without vertices are not recorded, so
    // the count is not 0.
    return Length(push) * strain / static_cast<float>(target.mesh->positions.size()) * meshDamageFactor;
}

void VehicleDamageController::DamageParts(const Blow& blow) {
    for (DamageableObjectData& data : damageableObjects) {
        // Contacts of 12 and 8 leave 12, not 20.
        if (const auto share = blow.ShareOf(data.part)) data.damage = std::max(data.damage, blow.damage * *share);
    }
}

void VehicleDamageController::MoveParts(const Blow& blow) {
    for (const Ref<MoveableDO>& part : moveObjects) {
        if (const auto share = blow.ShareOf(part)) {
            part->MoveObject(part->transform().InverseTransformDirection(blow.push) * (*share * DeformMultiplier));
        }
    }
}

void VehicleDamageController::LoosenParts(const Blow& blow) {
    for (const Ref<DetachableObject>& part : detachableObjects) {
        if (!part) continue;
        const Vec3 origin = part->transform().InverseTransformPoint(blow.point);
        for (const Vec3& checkPoint : part->DamageCheckPoints) {
            // Called for each point in reach and for each contact, so unlike part damage these are
            // not reduced to the worst one.
            if (const auto share = blow.ShareAt(checkPoint, origin)) part->SetDamageForce(blow.damage * *share);
        }
    }
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& data : damageableMeshes) {
        if (!std::exchange(data.damaged, false)) continue;
        if (CalculateNormals) data.mesh->RecalculateNormals();
        data.mesh->MarkChanged();
    }
    for (DamageableObjectData& data : damageableObjects) {
        const float damage = std::exchange(data.damage, 0);
        if (damage > 0 && data.part) data.part->SetDamage(damage);
    }
}

}  // namespace dentwell::Vorn
