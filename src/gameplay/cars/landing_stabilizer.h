#pragma once

#include "platform/scene/transform.h"

namespace dentwell {

namespace Vorn {
class CarController;
}

/// Helps a car that has been in the air for a moment: the pedals tilt it, or else its centre of mass sinks.
class LandingStabilizer : public Component {
public:
    // Authored, under these names.
    /// By default the one beside it.
    Ref<Vorn::CarController> carController;
    float minTimeInAir = 0.25f;  // seconds
    float stabilizingSpeed = 5;  // per second
    float returnSpeed = 1;
    bool enebleManualFrontTilt = true;
    float tiltspeed = 1;  // radians/s²

    void Describe(Fields& fields) override;
    /// After the car and its wheels have woken.
    int ExecutionOrder() const override { return 1; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void TiltByPedals() const;
    void MoveCenterOfMass(Vec3 target, float speed) const;

    Ref<Transform> com;
    Vec3 defaultComPosition;
    Vec3 stabilityComPosition;
    float timeInAir = 0;
};

}  // namespace dentwell
