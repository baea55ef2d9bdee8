#pragma once

#include <memory>
#include <optional>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Collider;
class Rigidbody;

namespace physics {
struct Wheel;
}

/// Grip by slip, as a multiple of the wheel's load: it rises to the extremum, falls to the asymptote and stays there.
struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.5f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;  // multiplies both values

    void Describe(Fields& fields);
    /// Inline, since each tyre reads its curves many times a step.
    float Evaluate(float slip) const {
        slip = std::abs(slip);
        if (slip < extremumSlip) {
            const float rise = slip / extremumSlip;
            return stiffness * extremumValue * rise * (2 - rise);
        }
        if (slip >= asymptoteSlip) return stiffness * asymptoteValue;
        const float fall = InverseLerp(extremumSlip, asymptoteSlip, slip);
        return stiffness * Lerp(extremumValue, asymptoteValue, fall * fall * (3 - 2 * fall));
    }
};

struct SuspensionSpring {
    float spring = 35000;  // N/m
    float damper = 3500;   // N s/m
    /// Where in its travel the wheel rests under the vehicle's weight: 0 is fully extended, 1 fully compressed.
    float targetPosition = 0.5f;

    void Describe(Fields& fields);
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;
    Vec3 sidewaysDir;
    /// The load on the tyre, in newtons.
    float force = 0;
    /// The tread's speed over the ground's, less one: positive in a wheelspin forwards, -1 when locked at speed.
    float forwardSlip = 0;
    /// The slip angle in radians, positive while the wheel slides to its right.
    float sidewaysSlip = 0;
};

/// A sprung wheel with a tyre, on an object below a body. Under the vehicle's weight its hub rests exactly at the
/// object's position, whatever the mass and the spring. It stands on whatever its object's layer collides with.
/// Both slips draw on one grip, so a spinning or locked wheel also lets go sideways. Every field may change at any
/// time.
class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;
    void Describe(Fields& fields) override;

    Vec3 center;
    float radius = 0.35f;
    float mass = 20;                  // kg; gives the wheel's inertia and adds nothing to the body
    float wheelDampingRate = 0.25f;   // N m for each radian a second
    float suspensionDistance = 0.3f;  // the whole travel
    /// How far above the ground the tyre pulls at the body; more means less roll and dive.
    float forceAppPointDistance = 0;
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
    WheelFrictionCurve sidewaysFriction;

    /// N m. A vehicle at rest stays put on a gentle slope until some wheel has a torque, however small.
    float motorTorque = 0;
    float brakeTorque = 0;  // N m
    float steerAngle = 0;   // degrees, positive to the right

    /// Positive when rolling forwards.
    float Rpm() const;
    bool IsGrounded() const;
    std::optional<WheelHit> GetGroundHit() const;
    /// Where to draw the wheel: sprung, steered, spun, and interpolated like the body.
    Pose GetWorldPose() const;
    Ref<Rigidbody> AttachedRigidbody() const;
    /// How many slices the whole vehicle's tyres cut a step into, below and above a speed in m/s.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    int ExecutionOrder() const override;
    void OnParentChanged() override;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<physics::Wheel> wheel;
};

}  // namespace dentwell
