/*
 * Couples a trailer to a car with a joint, and keeps its leg, wheels and lights in step with that.
 * ConnectVehicle records the car, makes the joint and chains the lights; FixedUpdate then draws
 * the two together and passes on the car's brake. The recorded car and the joint can briefly
 * disagree, and FixedUpdate settles it: a joint without a car is destroyed, and a car without a
 * joint is asked to let go through its own TryConnectDisconnectTrailer.
 */
#include "vehicle/trailer/trailer_controller.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/car_lighting.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell::Vorn {
namespace {

const Registered<TrailerController> kTypes;

constexpr float kSupportSpeed = 1;             // m/s
constexpr float kCouplingSpring = 10'000'000;  // N/m
constexpr float kTightEnough = 0.01f;          // metres
constexpr float kRollingTorque = 1e-7f;        // frees wheels that would otherwise hold a vehicle at rest

// An empty follower undoes the chaining.
void ChainLights(const CarController& car, Ref<CarLighting> follower) {
    if (const auto lighting = car.GetComponent<CarLighting>()) lighting->AdditionalLighting = follower;
}

}  // namespace

void ConfigurableJointConfig::Describe(Fields& fields) {
    fields.Optional("Axis", Axis);
    fields.Optional("XMotion", XMotion);
    fields.Optional("YMotion", YMotion);
    fields.Optional("ZMotion", ZMotion);
    fields.Optional("AngularXMotion", AngularXMotion);
    fields.Optional("AngularYMotion", AngularYMotion);
    fields.Optional("AngularZMotion", AngularZMotion);
    fields.Optional("HighAngularXLimit", HighAngularXLimit);
    fields.Optional("LowAngularXLimit", LowAngularXLimit);
    fields.Optional("AngularYLimit", AngularYLimit);
    fields.Optional("AngularZLimit", AngularZLimit);
    fields.Optional("BrakeForce", BrakeForce);
    fields.Optional("BreakTorque", BreakTorque);
}

void TrailerController::Describe(Fields& fields) {
    VehicleController::Describe(fields);
    fields.Required("TrailerConnectorPosition", TrailerConnectorPosition);
    fields.Optional("TrailerSupportObject", TrailerSupportObject);
    fields.Optional("ConnectedSupportPosition", ConnectedSupportPosition);
    fields.Optional("DisconnectedSupportPosition", DisconnectedSupportPosition);
    fields.Optional("ConnectSpeed", ConnectSpeed);
    fields.Optional("JointConfig", JointConfig);
    fields.Optional("CarLighting", lighting);
}

void TrailerController::Awake() {
    VehicleController::Awake();
    // Only reported, as MoveSupport passes over a missing leg and the coupling does not use it.
    if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", Name());
    if (!lighting) lighting = GetComponent<CarLighting>();
}

void TrailerController::ConnectVehicle(Ref<CarController> car) {
    // The old car must be released before connectedToCar is overwritten, or its lighting would go
    // on pointing at this trailer's.
    if (connectedToCar) {
        ChainLights(*connectedToCar, nullptr);
        if (lighting) lighting->SwithOffAllLights();
    }
    connectedToCar = car;
    // On unhitching, the joint stays until the next FixedUpdate finds it without a car.
    if (!car) return;
    CreateJoint();
    ChainLights(*car, lighting);
}

void TrailerController::CreateJoint() {
    DestroyNow(joint);
    const Ref<Transform> hook = connectedToCar->TrailerConnectorPosition;
    // A joint's angles count from the pose it is made in, and these must count from straight behind the car.
    const Quat rotation = RB()->Rotation();
    // Measured in the trailer's real pose, before it is turned for the joint.
    const float slack = Distance(hook->Position(), TrailerConnectorPosition->Position());
    RB()->SetRotation(connectedToCar->RB()->Rotation());
    joint = gameObject().AddComponent<dentwell::ConfigurableJoint>([&](dentwell::ConfigurableJoint& made) {
        made.connectedBody = connectedToCar->RB();
        made.autoConfigureConnectedAnchor = false;
        // Anchors are in the space of their body, and LocalPosition is in that of the parent, so
        // both connectors have to be direct children of the bodies.
        made.connectedAnchor = hook->LocalPosition();
        made.anchor = TrailerConnectorPosition->LocalPosition();
        // Starting from the present gap lets the joint hold at once without a jerk; FixedUpdate
        // then shrinks it.
        made.linearLimit = slack;
        made.linearLimitSpring = kCouplingSpring;
        JointConfig.ApplyTo(made);
    });
    // The joint keeps its zero angle from the aligned pose, so a trailer hitched at 30 degrees
    // starts with 30 degrees of its swing used up.
    RB()->SetRotation(rotation);
}

void ConfigurableJointConfig::ApplyTo(ConfigurableJoint& joint) const {
    joint.axis = Axis;
    // By default y is the only linear motion that is Limited, so linearLimit acts along this axis
    // alone.
    joint.secondaryAxis = kForward;  // the slack lies along the drawbar
    joint.xMotion = XMotion;
    joint.yMotion = YMotion;
    joint.zMotion = ZMotion;
    joint.angularXMotion = AngularXMotion;
    joint.angularYMotion = AngularYMotion;
    joint.angularZMotion = AngularZMotion;
    joint.highAngularXLimit = HighAngularXLimit;
    joint.lowAngularXLimit = LowAngularXLimit;
    joint.angularYLimit = AngularYLimit;
    joint.angularZLimit = AngularZLimit;
    joint.breakForce = BrakeForce;
    joint.breakTorque = BreakTorque;
}

void TrailerController::FixedUpdate() {
    VehicleController::FixedUpdate();
    MoveSupport();
    // A joint that breaks under load vanishes while the car is still recorded.
    if (!joint && connectedToCar) connectedToCar->TryConnectDisconnectTrailer();
    if (joint && !connectedToCar) DestroyNow(joint);

    if (joint && joint->linearLimit > 0) {
        const float slack = joint->linearLimit;
        // With a ConnectSpeed of 2 and a step of 0.02 s, each step takes 4 percent of what is
        // left: 0.5 m becomes 0.48. That alone would never reach zero, so the last centimetre is
        // dropped at once.
        joint->linearLimit = slack < kTightEnough ? 0 : Lerp(slack, 0, Time::kFixedStep * ConnectSpeed);
        // The wheels stay unbraked while the slack closes, so that the trailer can roll up to the
        // car.
        DriveWheels(kRollingTorque, 0);
    } else if (connectedToCar) {
        const bool inGear = connectedToCar->CurrentGear() != CarController::kNeutralGear;
        DriveWheels(inGear ? kRollingTorque : 0, connectedToCar->CurrentBrake());
    } else {
        // Clears whatever brake the car last passed on.
        DriveWheels(0, 0);
    }
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    Transform& leg = TrailerSupportObject->transform();
    const Vec3 target = connectedToCar ? ConnectedSupportPosition : DisconnectedSupportPosition;
    // MoveTowards lands exactly on its target, so this comparison does come true.
    if (leg.LocalPosition() == target) return;
    leg.SetLocalPosition(MoveTowards(leg.LocalPosition(), target, kSupportSpeed * Time::kFixedStep));
}

void TrailerController::DriveWheels(float motorTorque, float brake) {
    for (const Ref<Wheel>& wheel : Wheels) {
        // Forced, because SetMotorTorque otherwise ignores a wheel that is not a DriveWheel.
        wheel->SetMotorTorque(motorTorque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace dentwell::Vorn
