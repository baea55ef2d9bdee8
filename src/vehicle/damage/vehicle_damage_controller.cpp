/*
 * Prepares a car for denting and undoes the damage afterwards. At the start it gives the meshes
 * copies of their own and remembers their built vertices and normals, then gathers the parts and
 * averages the vertices into a centre that blows are aimed against. The hit code dents those same
 * meshes in place and lowers mesh and part health; a repair writes the remembered shape back,
 * resets the parts and refreshes the health bar. The lists are filled once, so a part may be null
 * by the time it is used.
 */
#include "vehicle/damage/vehicle_damage_controller.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<VehicleDamageController> kTypes;

constexpr float kMaxDamageFactor = 5;
constexpr float MinMeshDamageFactor = 1.5f;

template <class T>
bool IsAmong(const Ref<T>& item, const std::vector<Ref<T>>& list) {
    return std::ranges::find(list, item) != list.end();
}

bool HasVertices(const Asset<Mesh>& mesh) { return mesh && !mesh->positions.empty(); }

}  // namespace

void VehicleDamageController::Describe(Fields& fields) {
    fields.Optional("damageFactor", damageFactor);
    fields.Optional("MaxCollisionMagnitude", MaxCollisionMagnitude);
    fields.Optional("MaxImpulseMagnitude", MaxImpulseMagnitude);
    fields.Optional("MaxDeformRadiusInMaxMag", MaxDeformRadiusInMaxMag);
    fields.Optional("DeformMultiplier", DeformMultiplier);
    fields.Optional("MaxDentDepth", MaxDentDepth);
    fields.Optional("MaxContactPoints", MaxContactPoints);
    fields.Optional("MinTimeBetweenCollisions", MinTimeBetweenCollisions);
    fields.Optional("DamageDistanceCurve", DamageDistanceCurve);
    fields.Optional("UseNoise", UseNoise);
    fields.Optional("NoiseSize", NoiseSize);
    fields.Optional("CalculateNormals", CalculateNormals);
    fields.Optional("IgnoreDeformMeshes", IgnoreDeformMeshes);
    fields.Optional("IgnoreDeformColliders", IgnoreDeformColliders);
    fields.Optional("IgnoreFindInChildsMeshesAndColliders", IgnoreFindInChildsMeshesAndColliders);
    fields.Optional("EnableLogAndGizmo", EnableLogAndGizmo);
    fields.Operation("Recover", this, &VehicleDamageController::Recover);
}

// Leaves `meshDamageFactor` as it was; `SetDamageAndMeshFactor` changes both.
void VehicleDamageController::SetDamageFactor(float factor) { damageFactor = Clamp(factor, 0, kMaxDamageFactor); }

void VehicleDamageController::SetDamageAndMeshFactor(float factor) {
    SetDamageFactor(factor);
    // Uses the clamped value: a factor of 7 becomes 5, and the mesh factor 7.5.
    meshDamageFactor = damageFactor * MinMeshDamageFactor;
}

// The ignore lists are left out, as they name objects of one particular car.
void VehicleDamageController::CopySettings(const VehicleDamageController& other) {
    damageFactor = other.damageFactor;
    MaxCollisionMagnitude = other.MaxCollisionMagnitude;
    MaxImpulseMagnitude = other.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = other.MaxDeformRadiusInMaxMag;
    DeformMultiplier = other.DeformMultiplier;
    MaxDentDepth = other.MaxDentDepth;
    MaxContactPoints = other.MaxContactPoints;
    MinTimeBetweenCollisions = other.MinTimeBetweenCollisions;
    DamageDistanceCurve = other.DamageDistanceCurve;
    UseNoise = other.UseNoise;
    NoiseSize = other.NoiseSize;
    CalculateNormals = other.CalculateNormals;
}

void VehicleDamageController::Awake() {
    meshDamageFactor = damageFactor * MinMeshDamageFactor;
    body = GetComponent<dentwell::Rigidbody>();
    carController = GetComponent<CarController>();
}

void VehicleDamageController::Start() {
    // The meshes come first, because the centre is averaged from the vertices recorded there.
    CollectMeshes();
    CollectParts();
    FindCenter();
}

bool VehicleDamageController::LiesBelowIgnored(const Transform& object) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&](const Ref<Transform>& ignored) {
        return ignored && ignored != &object && object.IsChildOf(*ignored);
    });
}

void VehicleDamageController::CollectMeshes() {
    // Holds the ignored colliders and, as the first loop runs, those already paired with a
    // renderer, so one test rules out both in the second.
    std::vector<Ref<MeshCollider>> taken = IgnoreDeformColliders;
    const auto record = [&](Transform& place, const Asset<Mesh>& mesh) {
        damageableMeshes.push_back({place, mesh, mesh->positions, mesh->normals});
    };
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (IsAmong(renderer, IgnoreDeformMeshes) || LiesBelowIgnored(renderer->transform())) continue;
        if (!HasVertices(renderer->SharedMesh())) continue;
        // Called for its effect, before the mesh is read: what is recorded and dented must be this
        // car's copy, or other cars sharing the asset would show the dents.
        renderer->WritableMesh();
        record(renderer->transform(), renderer->SharedMesh());
        const auto collider = renderer->GetComponent<MeshCollider>();
        if (!collider || IsAmong(collider, taken)) continue;
        // Renderer and collider now share one mesh, so a single dent moves both what is seen and
        // what is hit, and the mesh is recorded once.
        collider->SetSharedMesh(renderer->SharedMesh());
        taken.push_back(collider);
    }
    // Takes the colliders that the first loop did not pair, such as those whose renderer is in
    // `IgnoreDeformMeshes`; each is dented on a copy of its own.
    for (const Ref<MeshCollider>& collider : GetComponentsInChildren<MeshCollider>()) {
        if (IsAmong(collider, taken) || LiesBelowIgnored(collider->transform())) continue;
        if (!HasVertices(collider->SharedMesh())) continue;
        collider->SetSharedMesh(collider->SharedMesh().Copy());
        record(collider->transform(), collider->SharedMesh());
    }
}

void VehicleDamageController::CollectParts() {
    detachableObjects = GetComponentsInChildren<DetachableObject>();
    for (const auto& part : detachableObjects) part->OnLoose.Add(this, &VehicleDamageController::Item_OnLoose);
    moveObjects = GetComponentsInChildren<MoveableDO>(Inactive::Include);
    for (const auto& part : GetComponentsInChildren<DamageableObject>()) damageableObjects.push_back({part});
}

void VehicleDamageController::FindCenter() {
    Vec3 sum;
    std::size_t count = 0;
    for (const DamageMeshData& data : damageableMeshes) {
        // The root's own local position is its place in the level.
        const Vec3 offset = data.transform == &transform() ? Vec3() : data.transform->LocalPosition();
        // Each vertex weighs the same, so a mesh of 300 vertices pulls the centre three times as
        // hard as one of 100.
        for (const Vec3& vertex : data.defaultVerts) sum += vertex + offset;
        count += data.defaultVerts.size();
    }
    localCenterPoint = count > 0 ? sum / static_cast<float>(count) : Vec3();
}

void VehicleDamageController::Item_OnLoose(DetachableObject& part, bool isLoose) {
    if (isLoose) part.AddPartLifetime();
}

void VehicleDamageController::RefreshHealth() const {
    if (carController && carController->CarHealth()) carController->CarHealth()->UpdateHealthBar();
}

void VehicleDamageController::Recover() {
    ResetMesh();
    ResetObjectHealth();
}

void VehicleDamageController::ResetMesh() {
    for (DamageMeshData& data : damageableMeshes) {
        data.damaged = false;
        // Meshes still in their built shape are not written or marked again.
        if (data.mesh->positions == data.defaultVerts) continue;
        data.mesh->positions = data.defaultVerts;
        data.mesh->normals = data.defaultNormals;
        data.mesh->MarkChanged();
    }
    currentMeshHealth = 1;
}

void VehicleDamageController::ResetObjectHealth() {
    for (const Ref<DetachableObject>& part : detachableObjects) {
        if (!part) continue;
        part->ResetToDefault();
        // An old piece of debris may have been switched off, so putting it back in place is not
        // enough to show it.
        part->gameObject().SetActive(true);
    }
    if (carController) {
        for (const Ref<Wheel>& wheel : carController->Wheels) wheel->ResetToDefault();
    }
    for (DamageableObjectData& data : damageableObjects) {
        // Damage noted but not yet applied is dropped, or the next `FinalizeDamage` would charge
        // it to the repaired part.
        data.damage = 0;
        if (data.part) data.part->ResetToDefault();
    }
    if (carController && carController->EngineDamageableObject) carController->EngineDamageableObject->ResetToDefault();
    // Last, so the bar is updated from health that is already restored.
    RefreshHealth();
}

}  // namespace dentwell::Vorn
