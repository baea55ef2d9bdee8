/*
 * Connects the wheel component that scripts and scenes see with the physics::Wheel that holds its
 * moving state. Settings stay in the component's fields, while spin, lift and ground contact are
 * read back from the wheel. Awake hands the wheel to the simulation and OnDestroy takes it off
 * again; in between, disabling only clears its motion. Drawing blends the last two fixed steps, so
 * a pose can differ from the newest simulated state.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/dynamics/wheel.h"
#include "platform/prelude.h"

namespace dentwell {

using physics::Simulation;

namespace {

const Registered<WheelCollider> kType;

constexpr float kRpmPerRadianASecond = 60 / (2 * kPi);
/// Fewer slices than this cannot hold a stiff spring steady.
constexpr int kFewestSubsteps = 4;

}  // namespace

void WheelFrictionCurve::Describe(Fields& fields) {
    fields.Optional("extremumSlip", extremumSlip);
    fields.Optional("extremumValue", extremumValue);
    fields.Optional("asymptoteSlip", asymptoteSlip);
    fields.Optional("asymptoteValue", asymptoteValue);
    fields.Optional("stiffness", stiffness);
}

void SuspensionSpring::Describe(Fields& fields) {
    fields.Optional("spring", spring);
    fields.Optional("damper", damper);
    fields.Optional("targetPosition", targetPosition);
}

WheelCollider::WheelCollider() : wheel(std::make_unique<physics::Wheel>(*this)) {}
// Defaulted here because the header only declares physics::Wheel, and unique_ptr needs the whole
// type to delete it.
WheelCollider::~WheelCollider() = default;

// motorTorque, brakeTorque and steerAngle are not described, so they cannot be set this way.
void WheelCollider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("mass", mass);
    fields.Optional("wheelDampingRate", wheelDampingRate);
    fields.Optional("suspensionDistance", suspensionDistance);
    fields.Optional("forceAppPointDistance", forceAppPointDistance);
    fields.Optional("suspensionSpring", suspensionSpring);
    fields.Optional("forwardFriction", forwardFriction);
    fields.Optional("sidewaysFriction", sidewaysFriction);
}

float WheelCollider::Rpm() const { return wheel->spin * kRpmPerRadianASecond; }
// A hit without a collider counts as no contact, and GetGroundHit follows the same rule.
bool WheelCollider::IsGrounded() const { return wheel->hit && wheel->hit->collider; }
std::optional<WheelHit> WheelCollider::GetGroundHit() const { return IsGrounded() ? wheel->hit : std::nullopt; }

Pose WheelCollider::GetWorldPose() const {
    // Inside a fixed step the newest state is wanted as it is; between steps the fraction says how
    // far to go from the previous one.
    const float fraction = Time::InFixedStep() ? 1 : Time::StepFraction();
    // A wheel on its stop is drawn a little way into the ground rather than through the wing.
    const float lift = std::min(Lerp(wheel->previousLift, wheel->lift, fraction), wheel->Bump() + radius / 4);
    // No previous angle is kept, so the wheel is turned back by the part of the step not yet
    // shown: at a fraction of 0.25, by three quarters of a step's spin.
    const float angle = wheel->angle - wheel->spin * Time::kFixedStep * (1 - fraction);
    const Pose& mount = transform().WorldPose();
    // The rightmost turn applies first: the wheel rolls about its own axle and is then steered.
    // The other way round, the steering axis would roll with the wheel.
    return {mount.ToWorld(center + kUp * lift),
            mount.rotation * AngleAxis(steerAngle, kUp) * AngleAxis(angle * kRadToDeg, kRight)};
}

Ref<Rigidbody> WheelCollider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    const Ref<Rigidbody> vehicle = AttachedRigidbody();
    // Without a body, only the wheels on this object and below it are set. Switched-off wheels are
    // included, so that they match the others when they come back.
    const Entity& top = vehicle ? static_cast<const Entity&>(*vehicle) : *this;
    for (const Ref<WheelCollider>& each : top.GetComponentsInChildren<WheelCollider>(Inactive::Include)) {
        each->wheel->substepSpeed = speedThreshold;
        // Asking for 1 slice gives 4. Wheels added to the vehicle later are not reached by this
        // call.
        each->wheel->slowSubsteps = std::max(stepsBelowThreshold, kFewestSubsteps);
        each->wheel->fastSubsteps = std::max(stepsAboveThreshold, kFewestSubsteps);
    }
}

int WheelCollider::ExecutionOrder() const { return Rigidbody::kExecutionOrder; }
// A new parent can mean a different body above the wheel.
void WheelCollider::OnParentChanged() { Simulation::Get().MarkTreeChanged(); }

// A wheel that is switched off stays on the list, so that its corner of the vehicle drops.
void WheelCollider::Awake() { Simulation::Get().Add(*wheel); }
void WheelCollider::OnDestroy() { Simulation::Get().Remove(*wheel); }

// Contact and motion from before must not reappear when the wheel is enabled again. The angle
// stays, as it affects only how the wheel is drawn.
void WheelCollider::OnDisable() {
    wheel->hit.reset();
    wheel->spin = wheel->lift = wheel->previousLift = 0;
    wheel->stretch = {};
}

}  // namespace dentwell
