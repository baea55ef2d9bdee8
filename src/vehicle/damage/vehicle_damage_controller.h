#pragma once

#include <optional>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/curve.h"
#include "platform/core/event.h"
#include "platform/scene/transform.h"
#include "vehicle/damage/damage_data.h"

namespace dentwell {
class Mesh;
class MeshCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace dentwell

namespace dentwell::Vorn {

class CarController;
class DamageableObject;
class DetachableObject;
class MoveableDO;

/// Turns a car's collisions into dents and into damage to its parts. It gathers every mesh and part below it once,
/// before the first frame.
class VehicleDamageController : public Component {
public:
    // Authored, under these names, as is `damageFactor`.
    float MaxCollisionMagnitude = 50;   // m/s
    float MaxImpulseMagnitude = 35;     // kN s, of a resting contact
    float MaxDeformRadiusInMaxMag = 3;  // metres
    float DeformMultiplier = 0.3f;
    /// How far any vertex may be pushed from where it was built, however many blows it takes.
    float MaxDentDepth = 0.5f;  // metres
    int MaxContactPoints = 2;
    float MinTimeBetweenCollisions = 0.1f;  // seconds
    /// By the squared distance from the contact, as a share of the squared radius.
    Curve DamageDistanceCurve{{0, 1}, {1, 0}};
    bool UseNoise = true;
    int NoiseSize = 10;
    bool CalculateNormals = true;
    std::vector<Ref<MeshRenderer>> IgnoreDeformMeshes;
    std::vector<Ref<MeshCollider>> IgnoreDeformColliders;
    /// Nothing below these is dented; they themselves are.
    std::vector<Ref<Transform>> IgnoreFindInChildsMeshesAndColliders;
    /// Logs every accepted hit.
    bool EnableLogAndGizmo = false;

    // These three come with every collision, however slight.
    Event<> OnCarHitStart;
    Event<const Collision&> OnCollisionDetect;
    Event<> OnCarHitEnd;
    /// For each contact that dents.
    Event<const DamageData&> OnDamageAction;

    void Describe(Fields& fields) override;

    float DamageFactor() const { return damageFactor; }
    /// Scales blows, within 0..5.
    void SetDamageFactor(float factor);
    /// The same, and what a dent costs in `MeshHealth` is scaled with it.
    void SetDamageAndMeshFactor(float factor);
    void SetDeformMultiplier(float value) { DeformMultiplier = value; }
    void ApplyDeformMultiplierCoefficient(float coefficient) { DeformMultiplier *= coefficient; }
    void CopySettings(const VehicleDamageController& other);

    /// 1 when undamaged; it can fall below 0.
    float MeshHealth() const { return currentMeshHealth; }
    Ref<dentwell::Rigidbody> Rigidbody() const { return body; }
    Vec3 CenterPoint() const { return transform().TransformPoint(localCenterPoint); }

    /// One contact's dent and damage. Nothing shows, and no part loses health, until `FinalizeDamage`.
    void SetDamage(const DamageData& data, bool fromStay = false);
    void FinalizeDamage();

    /// A full repair: both of the following.
    void Recover();
    void ResetMesh();
    void ResetObjectHealth();

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    struct Blow;

    struct DamageMeshData {
        Ref<Transform> transform;
        /// This car's own copy, shared by its renderer and its collider, and dented in place.
        Asset<Mesh> mesh;
        std::vector<Vec3> defaultVerts;
        std::vector<Vec3> defaultNormals;
        bool damaged = false;
    };

    struct DamageableObjectData {
        Ref<DamageableObject> part;
        float damage = 0;  // the worst of this collision's contacts
    };

    void Awake() override;
    void Start() override;
    bool LiesBelowIgnored(const Transform& object) const;
    void CollectMeshes();
    void CollectParts();
    void FindCenter();
    void Item_OnLoose(DetachableObject& part, bool isLoose);
    void RefreshHealth() const;

    // vehicle_damage_hits.cpp
    void TakeHit(const Collision& collision, bool stay);
    float MassFactorOf(const Collision& collision) const;
    float Dent(DamageMeshData& target, const Blow& blow) const;
    std::optional<Blow> BlowOf(const DamageData& data) const;
    void DamageParts(const Blow& blow);
    void MoveParts(const Blow& blow);
    void LoosenParts(const Blow& blow);

    float damageFactor = 1;
    float meshDamageFactor = 0;
    float currentMeshHealth = 1;
    float lastHitTime = 0;
    Vec3 localCenterPoint;
    Ref<dentwell::Rigidbody> body;
    Ref<CarController> carController;
    std::vector<DamageMeshData> damageableMeshes;
    std::vector<DamageableObjectData> damageableObjects;
    std::vector<Ref<DetachableObject>> detachableObjects;
    std::vector<Ref<MoveableDO>> moveObjects;
};

}  // namespace dentwell::Vorn
