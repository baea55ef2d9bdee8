#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/transform.h"

namespace dentwell {
class Renderer;
class Rigidbody;
}  // namespace dentwell

namespace dentwell::Vorn {

class Wheel;

/// The root of anything on wheels: its body, its wheels, and what is measured of its motion every fixed step.
class VehicleController : public Component {
public:
    // Authored, under these names.
    std::string VehicleName;
    std::vector<Ref<Wheel>> Wheels;
    /// A direct child that marks the centre of mass.
    Ref<Transform> COM;
    /// The vehicle is seen when one of these is; by default the first renderer on or below it.
    std::vector<Ref<Renderer>> BaseViews;
    Ref<Transform> FirstPersonCameraPos;

    Event<VehicleController&, const Collision&> CollisionAction;
    Event<VehicleController&, const Collision&> CollisionStayAction;
    Event<> ResetVehicleAction;

    void Describe(Fields& fields) override;

    Ref<Rigidbody> RB() const { return body; }
    /// Round the renderers at waking, in the vehicle's own space; round the colliders when nothing is drawn.
    const dentwell::Bounds& Bounds() const { return bounds; }
    /// The longest side of `Bounds`.
    float Size() const;
    /// Metres per second.
    float CurrentSpeed() const { return currentSpeed; }
    /// Km/h or mph, as the settings say.
    float SpeedInHour() const;
    /// Degrees from the nose to the velocity, seen from above; positive when the vehicle slides to its right.
    float VelocityAngle() const { return velocityAngle; }
    /// 1 forward, -1 backward, 0 below walking pace.
    int VehicleDirection() const;
    bool VehicleIsGrounded() const;
    /// May be half a second old.
    bool VehicleIsVisible() const;

    /// A random hop that frees a stuck or overturned vehicle.
    virtual void ResetVehicle();

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) final;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void MeasureBounds();

    Ref<Rigidbody> body;
    dentwell::Bounds bounds;
    float currentSpeed = 0;
    float velocityAngle = 0;
    mutable float lastCheckVisibleTime = 0;
    mutable bool visible = false;
};

}  // namespace dentwell::Vorn
