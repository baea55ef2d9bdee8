#pragma once

#include "platform/physics/joints.h"
#include "vehicle/driving/vehicle_controller.h"

namespace dentwell::Vorn {

class CarController;
class CarLighting;

/// The coupling. Its x is `Axis`, so by default it swings widely about the vertical. Angles are in degrees.
struct ConfigurableJointConfig {
    using Motion = ConfigurableJointMotion;

    Vec3 Axis = kUp;
    Motion XMotion = Motion::Locked;
    Motion YMotion = Motion::Limited;
    Motion ZMotion = Motion::Locked;
    Motion AngularXMotion = Motion::Limited;
    Motion AngularYMotion = Motion::Limited;
    Motion AngularZMotion = Motion::Limited;
    float HighAngularXLimit = 100;
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5'000'000;   // N, at which it breaks
    float BreakTorque = 5'000'000;  // N m

    void Describe(Fields& fields);
    void ApplyTo(ConfigurableJoint& joint) const;
};

/// A vehicle without an engine. A car hitches it from inside the trigger on its drawbar, whose layer must be in that
/// car's `TrailerConnectorMask`.
class TrailerController : public VehicleController {
public:
    // Authored, under these names.
    /// A direct child.
    Ref<Transform> TrailerConnectorPosition;
    /// The leg it stands on, and that leg's two local positions.
    Ref<GameObject> TrailerSupportObject;
    Vec3 ConnectedSupportPosition;
    Vec3 DisconnectedSupportPosition;
    /// The share of the coupling's slack that is taken up in a second.
    float ConnectSpeed = 2;
    ConfigurableJointConfig JointConfig;

    void Describe(Fields& fields) override;

    Ref<CarController> ConnectedToCar() const { return connectedToCar; }
    Ref<dentwell::ConfigurableJoint> ConfigurableJoint() const { return joint; }
    /// For the car's `TryConnectDisconnectTrailer`. An empty car unhitches.
    void ConnectVehicle(Ref<CarController> car);

private:
    void Awake() override;
    void FixedUpdate() override;
    void CreateJoint();
    void MoveSupport();
    void DriveWheels(float motorTorque, float brake);

    Ref<CarController> connectedToCar;
    Ref<CarLighting> lighting;
    Ref<dentwell::ConfigurableJoint> joint;
};

}  // namespace dentwell::Vorn
