/*
 * Watches how long the car has been off the ground and, past a short delay, helps it in one of two
 * ways. By default the pedals pitch it; otherwise its centre of mass slides to a low point worked
 * out in Awake. On the ground the centre returns to where it began.
 */
#include "gameplay/cars/landing_stabilizer.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/wheels/wheel.h"

namespace dentwell {
namespace {

constexpr float kLowComAhead = 0.1f;  // metres

const Registered<LandingStabilizer> kTypes;

}  // namespace

void LandingStabilizer::Describe(Fields& fields) {
    fields.Optional("carController", carController);
    fields.Optional("minTimeInAir", minTimeInAir);
    fields.Optional("stabilizingSpeed", stabilizingSpeed);
    fields.Optional("returnSpeed", returnSpeed);
    fields.Optional("enebleManualFrontTilt", enebleManualFrontTilt);
    fields.Optional("tiltspeed", tiltspeed);
}

void LandingStabilizer::Awake() {
    if (!carController) carController = GetComponent<Vorn::CarController>();
    // Without a centre-of-mass transform com stays empty, and FixedUpdate then does nothing.
    if (!carController || !carController->COM) return;
    com = carController->COM;
    defaultComPosition = com->LocalPosition();
    stabilityComPosition = {defaultComPosition.x, defaultComPosition.y, kLowComAhead};
    if (!carController->Wheels.empty() && carController->Wheels.front()) {
        const Vorn::Wheel& wheel = *carController->Wheels.front();
        // The target height is the bottom of the first wheel. A wheel waking at height 0.1 with
        // radius 0.35 gives 0.1 - 0.35 = -0.25. With no wheel the default height stays.
        stabilityComPosition.y = wheel.LocalPositionOnAwake().y - wheel.Radius();
    }
}

void LandingStabilizer::FixedUpdate() {
    if (!carController || !com) return;
    if (carController->VehicleIsGrounded()) {
        timeInAir = 0;
        return MoveCenterOfMass(defaultComPosition, returnSpeed);
    }
    timeInAir += Time::kFixedStep;
    if (timeInAir < minTimeInAir) return;
    if (enebleManualFrontTilt) {
        TiltByPedals();
    } else {
        MoveCenterOfMass(stabilityComPosition, stabilizingSpeed);
    }
}

void LandingStabilizer::TiltByPedals() const {
    const Ref<Vorn::ICarControl> driver = carController->CarControl();
    if (!driver) return;
    const Vec3 noseDown = carController->transform().Right() * tiltspeed;
    if (driver->Acceleration() > 0) carController->RB()->AddTorque(noseDown, ForceMode::Acceleration);
    // The two torques are opposite and equal, so holding both pedals leaves the pitch alone.
    if (driver->BrakeReverse() > 0) carController->RB()->AddTorque(-noseDown, ForceMode::Acceleration);
}

void LandingStabilizer::MoveCenterOfMass(Vec3 target, float speed) const {
    if (com->LocalPosition() == target) return;
    // Each step covers a share of what is left, so the move slows as it nears the target. If a
    // step were 0.02 s, speed 5 would cover a tenth of the remaining distance.
    com->SetLocalPosition(Lerp(com->LocalPosition(), target, Time::kFixedStep * speed));
    // Moving the transform alone would not change the physics, so the body is told as well.
    carController->RB()->SetCenterOfMass(com->LocalPosition());
}

}  // namespace dentwell
