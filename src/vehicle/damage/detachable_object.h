#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace dentwell {
class HingeJoint;
class PartLifetime;
class Rigidbody;
}  // namespace dentwell

namespace dentwell::Vorn {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// A hinge that a loose panel may hang by, in the panel's own space.
struct PartJoint {
    Vec3 hingeAnchor;
    Vec3 hingeAxis = kRight;
    bool useLimits = false;
    float minLimit = 0;  // degrees
    float maxLimit = 0;  // degrees
    float bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0;  // degrees
    float springForce = 0;
    float springDamper = 0;

    void Describe(Fields& fields);
};

/// A panel that damage works loose: it hangs by a hinge, then breaks off. The parts it carries die when it comes
/// loose. Its axes must be the car's, since hinges are placed without turning them.
class DetachableObject : public Component {
public:
    // Authored, under these names.
    float Mass = 0.1f;  // kg, taken from the car's
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// The damage that loosens it. At 0 it starts loose; below 0 no damage does.
    float LooseForce = 1;
    float BreakForce = 25;  // newtons on the hinge
    /// One is picked at random; without any the panel drops at once.
    std::vector<PartJoint> Joints;
    /// Where blows are measured, in the panel's own space. Every point in reach of a blow counts.
    std::vector<Vec3> DamageCheckPoints{Vec3(0)};
    /// Whether blows add up, or one alone must reach `LooseForce`.
    bool UseLoseHealth = true;
    bool SetNewLayerAfterDetach = false;
    LayerIndex LayerAfterDetach;

    /// True when the panel leaves the car, false when it is put back.
    Event<DetachableObject&, bool> OnLoose;

    void Describe(Fields& fields) override;

    bool IsLoose() const { return isLoose; }
    bool IsDetached() const { return isDetached; }
    Ref<HingeJoint> Hinge() const { return hinge; }
    /// In the space of the car's body.
    Vec3 InitialPos() const { return initialPos; }

    void SetDamageForce(float force);
    void SetAsLoose();
    void ResetToDefault();
    /// Has the debris hidden once it is old and out of view.
    void AddPartLifetime();

    void OnCollisionEnter(const Collision& collision) override;
    void OnJointBreak(float force) override;

private:
    void Start() override;
    void Update() override;
    void TakeOwnBody();
    void HangBy(const PartJoint& joint);
    void DestroyChilds();
    bool HingeHasDrifted() const;
    void BreakOff();

    Ref<Rigidbody> body;
    Ref<Rigidbody> parentBody;
    Ref<HingeJoint> hinge;
    Ref<VehicleDamageController> damageController;
    Ref<VehicleController> vehicle;
    std::vector<Ref<DamageableObject>> destroyableChilds;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<PartLifetime>> lifetimes;
    Ref<Transform> defaultParent;
    Pose defaultPose;
    int defaultLayer = 0;
    Vec3 initialPos;
    Vec3 onStartJointPos;
    float looseHealth = 0;
    bool isLoose = false;
    bool isDetached = false;
    bool childsIsDestroyed = false;
    bool massTaken = false;
};

}  // namespace dentwell::Vorn
