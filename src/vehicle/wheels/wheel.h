#pragma once

#include <vector>

#include "platform/physics/wheel_collider.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/wheels/ground_config.h"

namespace dentwell {
class MeshCollider;
}

namespace dentwell::Vorn {

class VehicleController;

/// Beside a `WheelCollider`: passes the car's commands on to it, measures slip, takes its grip from the surface and
/// poses the visible wheel. Damage makes the wheel wobble, and at its death it falls off.
class Wheel : public MoveableDO {
public:
    // Authored, under these names.
    /// This wheel's share of the car's steer angle.
    float SteerPercent = 0;
    bool DriveWheel = false;
    float MaxBrakeTorque = 0;  // N m
    bool HandBrakeWheel = false;
    bool RearWheel = false;
    /// Spins with the wheel. Its children are the model, with a `MeshCollider` among them for when it falls off.
    Ref<Transform> WheelView;
    /// Follows the wheel without spinning.
    Ref<Transform> BrakeSupport;
    float MaxVisualDamageAngle = 5;  // degrees

    /// While set, the wheel leaves no skid marks.
    bool StopEmitFX = false;

    void Describe(Fields& fields) override;

    Ref<dentwell::WheelCollider> WheelCollider() const { return collider; }
    Ref<VehicleController> Vehicle() const { return vehicle; }
    bool IsSteeringWheel() const { return SteerPercent != 0; }
    float RPM() const;
    float Radius() const;
    bool IsGrounded() const;
    Vec3 LocalPositionOnAwake() const { return ownDefaultPose.position; }
    /// Of the hub, as last drawn.
    Vec3 Position() const { return hubPose.position; }
    Quat Rotation() const { return hubPose.rotation; }

    /// Smoothed, and never negative.
    float CurrentForwardSlip() const { return currentForwardSlip; }
    float CurrentSidewaysSlip() const { return currentSidewaysSlip; }
    float CurrentMaxSlip() const { return std::max(currentForwardSlip, currentSidewaysSlip); }
    /// 0 while the tyre grips, 1 when it slides freely.
    float SlipNormalized() const { return slipNormalized; }
    bool HasForwardSlip() const;
    bool HasSideSlip() const;
    /// 0..1: ten seconds of sliding heat the tyre fully.
    float WheelTemperature() const { return wheelTemperature; }
    /// The last contact with the ground.
    const WheelHit& GetHit() const { return hit; }
    Vec3 HitPoint() const { return hit.point; }

    const Asset<GroundConfig>& CurrentGroundConfig() const { return currentGroundConfig; }
    /// A new surface sets the tyre's grip; an empty one leaves it.
    void SetCurrentGroundConfig(const Asset<GroundConfig>& surface);
    static const Asset<GroundConfig>& DefaultGroundConfig();

    /// Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float torque, bool force = false);
    void SetSteerAngle(float angle);
    void SetHandBrake(bool handBrake);
    /// As a share of `MaxBrakeTorque`.
    void SetBrakeTorque(float brake);
    /// The pedal's brake, as a share of `MaxBrakeTorque`. On the ground and above a walking pace it asks no more of the
    /// tyre than it gives while still turning, so that a full brake slows the car as hard as the ground allows and
    /// leaves the car steering. It locks the wheel only to stop, and to hold the car once stopped.
    void SetFootBrake(float brake);
    void SetSidewayFrictionStiffness(float stiffness);

    void SetDamage(float damage) override;
    void ResetToDefault() override;

protected:
    void Awake() override;
    void Update() override;
    void DoDeath() override;
    void ReadHubPose();

private:
    struct WheelViewChild {
        Ref<Transform> ChildTransform;
        Quat DefaultRotation;
    };

    void FixedUpdate() override;
    void MeasureSlip();
    const Asset<GroundConfig>& SurfaceUnderfoot() const;
    void ClearSlip();
    void LoseGround();
    float GrippingBrakeTorque() const;

    Ref<dentwell::WheelCollider> collider;
    Ref<VehicleController> vehicle;
    WheelHit hit;
    Pose hubPose;
    Asset<GroundConfig> currentGroundConfig;
    float currentForwardSlip = 0;
    float currentSidewaysSlip = 0;
    float slipNormalized = 0;
    float wheelTemperature = 0;

    Pose ownDefaultPose;
    Pose viewDefaultPose;
    Ref<Transform> viewDefaultParent;
    std::vector<WheelViewChild> viewChilds;
    Ref<MeshCollider> meshCollider;
    Ref<Rigidbody> wheelBody;  // while it lies loose
};

}  // namespace dentwell::Vorn
