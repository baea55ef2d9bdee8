/*
 * Lets a panel come off a car in two stages: first loose, with a body of its own and perhaps a
 * hinge to the car, then detached for good. Blows arrive through SetDamageForce, and SetAsLoose
 * does the first stage. From then on Update, or the breaking of the joint, leads to BreakOff.
 * Start records the parent, pose and layer that ResetToDefault puts back, so it has to come before
 * either.
 */
#include "vehicle/damage/detachable_object.h"

#include "platform/physics/collision.h"
#include "platform/physics/joints.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/part_lifetime.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/driving/vehicle_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<DetachableObject> kTypes;

constexpr float kMaxHingeDrift = 0.5f;  // metres

}  // namespace

void PartJoint::Describe(Fields& fields) {
    fields.Optional("hingeAnchor", hingeAnchor);
    fields.Optional("hingeAxis", hingeAxis);
    fields.Optional("useLimits", useLimits);
    fields.Optional("minLimit", minLimit);
    fields.Optional("maxLimit", maxLimit);
    fields.Optional("bounciness", bounciness);
    fields.Optional("useSpring", useSpring);
    fields.Optional("springTargetPosition", springTargetPosition);
    fields.Optional("springForce", springForce);
    fields.Optional("springDamper", springDamper);
}

void DetachableObject::Describe(Fields& fields) {
    fields.Optional("Mass", Mass);
    fields.Optional("Drag", Drag);
    fields.Optional("AngularDrag", AngularDrag);
    fields.Optional("LooseForce", LooseForce);
    fields.Optional("BreakForce", BreakForce);
    fields.Optional("Joints", Joints);
    fields.Optional("DamageCheckPoints", DamageCheckPoints);
    fields.Optional("UseLoseHealth", UseLoseHealth);
    fields.Optional("SetNewLayerAfterDetach", SetNewLayerAfterDetach);
    fields.Optional("LayerAfterDetach", LayerAfterDetach);
}

void DetachableObject::Start() {
    defaultParent = transform().Parent();
    defaultPose = transform().LocalPose();
    defaultLayer = gameObject().Layer();
    destroyableChilds = GetComponentsInChildren<DamageableObject>();
    colliders = GetComponentsInChildren<Collider>();
    if (const auto bodies = GetComponentsInParent<Rigidbody>(); !bodies.empty()) parentBody = bodies.back();
    damageController = GetComponentInParent<VehicleDamageController>();
    if (damageController) vehicle = damageController->GetComponent<VehicleController>();
    // Kept in the space of the car's body, where HangBy needs it for the far end of the hinge.
    initialPos =
        parentBody ? parentBody->transform().InverseTransformPoint(transform().Position()) : defaultPose.position;
    looseHealth = LooseForce;
    // Comes last because SetAsLoose already uses the colliders and the parent body found above.
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::SetDamageForce(float force) {
    if (isLoose || LooseForce <= 0) return;
    if (UseLoseHealth) looseHealth -= force;
    // With a LooseForce of 10 and UseLoseHealth, three blows of 4 leave 6, 2 and -2, and the third
    // loosens the part. Without it they do nothing, and it takes a single blow of 10. A negative
    // LooseForce makes the part immune to blows.
    if (UseLoseHealth ? looseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (isLoose) return;
    // Set before anything else, so a call that comes back here during the work below returns at
    // once.
    isLoose = true;
    TakeOwnBody();
    if (!parentBody) {
        transform().SetParent(nullptr);
        OnLoose.Raise(*this, true);
        return;
    }
    body->SetInterpolates(parentBody->Interpolates());
    // The velocity of the car at this very point, its spin included, so the panel does not lurch
    // as it comes loose.
    body->SetVelocity(parentBody->GetPointVelocity(transform().Position()));
    body->SetAngularVelocity(parentBody->AngularVelocity());
    // A repair does not give the mass back, so taking it each time would wear a car down to nothing.
    if (!std::exchange(massTaken, true)) parentBody->SetMass(parentBody->Mass() - Mass);
    // One joint is drawn at random. Without any the part has no hinge, and the next Update breaks
    // it off. OnLoose is not raised for a part that still hangs, but waits for BreakOff.
    if (!Joints.empty()) HangBy(Joints[Random().Range(0, static_cast<int>(Joints.size()))]);
}

void DetachableObject::TakeOwnBody() {
    if (SetNewLayerAfterDetach) gameObject().SetLayer(LayerAfterDetach);
    body = gameObject().GetOrAddComponent<Rigidbody>();
    body->SetMass(Mass);
    body->SetDrag(Drag);
    body->SetAngularDrag(AngularDrag);
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        // A collider may sit on a child, whose layer is its own, so setting the part's layer is
        // not enough.
        if (SetNewLayerAfterDetach) collider->gameObject().SetLayer(LayerAfterDetach);
        collider->SetEnabled(true);
    }
}

void DetachableObject::HangBy(const PartJoint& joint) {
    hinge = gameObject().AddComponent<HingeJoint>([&](HingeJoint& made) {
        made.connectedBody = parentBody;
        made.autoConfigureConnectedAnchor = false;
        made.anchor = joint.hingeAnchor;
        made.axis = joint.hingeAxis;
        // Must name the same point as the anchor, seen from the car's body: an anchor of (0, 0,
        // 0.4) on a part at (0.8, 0.5, 0.2) gives (0.8, 0.5, 0.6). The plain sum holds while the
        // part's axes and scale match the body's.
        made.connectedAnchor = joint.hingeAnchor + initialPos;
        made.useLimits = joint.useLimits;
        made.limits = {joint.minLimit, joint.maxLimit, joint.bounciness};
        made.useSpring = joint.useSpring;
        made.spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
        made.breakForce = BreakForce;
    });
    if (const Ref<Transform> parent = transform().Parent()) {
        // The hinge's place as the parent sees it at this moment, against which HingeHasDrifted
        // measures.
        onStartJointPos = parent->InverseTransformPoint(transform().TransformPoint(joint.hingeAnchor));
    }
}

void DetachableObject::Update() {
    if (!isLoose) return;
    DestroyChilds();
    // The test for a hinge must come first, since HingeHasDrifted reads its anchor.
    if (!hinge || HingeHasDrifted()) BreakOff();
}

void DetachableObject::DestroyChilds() {
    // The flag lets Update and BreakOff both call this while the children are killed once per
    // loosening. A repair clears it.
    if (std::exchange(childsIsDestroyed, true)) return;
    for (const Ref<DamageableObject>& child : destroyableChilds) {
        if (child) child->Kill();
    }
}

bool DetachableObject::HingeHasDrifted() const {
    // Compares where the hinge is now with where the parent would carry its starting point, so the
    // car's own motion does not count. Without a parent there is nothing to drift from.
    const Ref<Transform> parent = transform().Parent();
    return parent && Distance(parent->TransformPoint(onStartJointPos), transform().TransformPoint(hinge->anchor)) >
                         kMaxHingeDrift;
}

void DetachableObject::OnJointBreak(float) {
    // A part already broken off ignores this, so its listeners are not told a second time.
    if (isLoose && !isDetached) BreakOff();
}

void DetachableObject::BreakOff() {
    DestroyChilds();  // a hinge can break before the panel has seen a frame
    SetEnabled(false);
    isDetached = true;
    Destroy(hinge);
    transform().SetParent(nullptr);
    // Raised last, so listeners find the part already without parent or hinge.
    OnLoose.Raise(*this, true);
}

void DetachableObject::OnCollisionEnter(const Collision& collision) {
    if (!isLoose || isDetached) return;
    // A hanging panel has its own body and receives its own contacts. They are handed on so that
    // they still count as the car's, until the panel is detached.
    if (damageController) damageController->OnCollisionEnter(collision);
    if (vehicle) vehicle->OnCollisionEnter(collision);
}

void DetachableObject::AddPartLifetime() {
    const auto renderer = GetComponentInChildren<MeshRenderer>();
    if (!renderer) return;
    // The renderer may sit on a child, so the lifetime is told which object is the whole part. It
    // is remembered here for a repair to remove.
    lifetimes.push_back(renderer->gameObject().AddComponent<PartLifetime>());
    lifetimes.back()->SetRoot(gameObject());
}

void DetachableObject::ResetToDefault() {
    isLoose = isDetached = childsIsDestroyed = false;
    looseHealth = LooseForce;
    // The list is emptied in the same step, so no reference to a destroyed lifetime stays behind.
    for (const Ref<PartLifetime>& lifetime : std::exchange(lifetimes, {})) DestroyNow(lifetime);
    for (const Ref<DamageableObject>& child : destroyableChilds) {
        if (child) child->ResetToDefault();
    }
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (SetNewLayerAfterDetach) gameObject().SetLayer(defaultLayer);
    // The hinge hangs on the part's body, so it goes before the body does.
    DestroyNow(hinge);
    DestroyNow(body);
    transform().SetParent(defaultParent);
    // The pose is relative to the default parent and means the right place only once that parent
    // is back.
    transform().SetLocalPose(defaultPose);
    SetEnabled(true);
    OnLoose.Raise(*this, false);
}

}  // namespace dentwell::Vorn
