/*
 * Runs one wheel: its torques and steering, the surface under it, its slip and heat, and its view.
 * FixedUpdate takes the contact from the collider, smooths the slip and copies the surface's grip
 * into the frictions; Update then puts the view where the collider has the hub. SetFootBrake
 * limits the torque to what the tyre can hold, while the hand brake goes through SetBrakeTorque
 * without that limit. DoDeath turns the view into a loose body, and ResetToDefault puts it back
 * from the poses saved in Awake.
 */
#include "vehicle/wheels/wheel.h"

#include "platform/physics/collision.h"
#include "platform/prelude.h"
#include "vehicle/driving/vehicle_controller.h"
#include "vehicle/wheels/ground_detection.h"

namespace dentwell::Vorn {
namespace {

const Registered<Wheel> kTypes;

constexpr float kSubstepSpeed = 40;  // m/s
constexpr int kSlowSubsteps = 13;
// Fewer steps are enough above kSubstepSpeed; below it the simulation takes 13.
constexpr int kFastSubsteps = 8;
constexpr float kHeatingRate = 0.1f;  // per second

// The foot brake aims for this share of the forward slip at which the tyre grips best, which leaves grip to steer with;
// behind, where a slide would swing the tail round, for less.
constexpr float kFrontBrakeSlip = 0.9f;
constexpr float kRearBrakeSlip = 0.8f;
// A wheel that slips beyond this multiple of that slip all the same is let go, wholly by the second, until it turns.
constexpr float kReleaseSlip = 1.4f;
constexpr float kReleasedSlip = 2.4f;
// Slower than this the brakes hold outright, so the car comes to a stop and stays there.
constexpr float kHoldingSpeed = 3;  // m/s

// With an extremum of 0.4 and an asymptote of 0.8, a slip of 0.6 gives 0.5.
float BeyondGrip(const WheelFrictionCurve& curve, float slip) {
    return InverseLerp(curve.extremumSlip, curve.asymptoteSlip, slip);
}

}  // namespace

void Wheel::Describe(Fields& fields) {
    MoveableDO::Describe(fields);
    fields.Optional("SteerPercent", SteerPercent);
    fields.Optional("DriveWheel", DriveWheel);
    fields.Optional("MaxBrakeTorque", MaxBrakeTorque);
    fields.Optional("HandBrakeWheel", HandBrakeWheel);
    fields.Optional("RearWheel", RearWheel);
    fields.Required("WheelView", WheelView);
    fields.Optional("BrakeSupport", BrakeSupport);
    fields.Optional("MaxVisualDamageAngle", MaxVisualDamageAngle);
}

void Wheel::Awake() {
    // Saved before anything moves the view, as ResetToDefault returns to these.
    viewDefaultPose = WheelView->LocalPose();
    viewDefaultParent = WheelView->Parent();
    ownDefaultPose = transform().LocalPose();
    meshCollider = WheelView->GetComponentInChildren<MeshCollider>(Inactive::Include);
    // The wheel collider makes the contact while the wheel is on; DoDeath enables the mesh for the
    // loose one.
    if (meshCollider) meshCollider->SetEnabled(false);

    vehicle = GetComponentInParent<VehicleController>();
    if (!vehicle) {
        Log::Error("[Wheel] Parents without CarController");
        DestroyNow(this);
        return;
    }
    collider = GetComponent<dentwell::WheelCollider>();
    collider->ConfigureVehicleSubsteps(kSubstepSpeed, kSlowSubsteps, kFastSubsteps);
    MoveableDO::Awake();
    // Damage tilts these children and not WheelView itself, whose pose Update overwrites each
    // frame.
    for (Transform* child : WheelView->Children()) viewChilds.push_back({child, child->LocalRotation()});
    SetCurrentGroundConfig(DefaultGroundConfig());
    vehicle->ResetVehicleAction.Add(this, &Wheel::LoseGround);
}

float Wheel::RPM() const { return collider->Rpm(); }

float Wheel::Radius() const { return collider->radius; }

bool Wheel::IsGrounded() const { return !IsDead() && collider->IsGrounded(); }

bool Wheel::HasForwardSlip() const { return currentForwardSlip > collider->forwardFriction.asymptoteSlip; }

bool Wheel::HasSideSlip() const { return currentSidewaysSlip > collider->sidewaysFriction.asymptoteSlip; }

void Wheel::SetMotorTorque(float torque, bool force) {
    if (DriveWheel || force) collider->motorTorque = torque;
}

void Wheel::SetSteerAngle(float angle) {
    if (IsSteeringWheel()) collider->steerAngle = SteerPercent * angle;
}

void Wheel::SetHandBrake(bool handBrake) { SetBrakeTorque(HandBrakeWheel && handBrake ? 1 : 0); }

void Wheel::SetBrakeTorque(float brake) { collider->brakeTorque = MaxBrakeTorque * brake; }

void Wheel::SetFootBrake(float brake) {
    // No brake is less than any grip, which is never below zero.
    const float torque = MaxBrakeTorque * brake;
    collider->brakeTorque = torque == 0 ? torque : std::min(torque, GrippingBrakeTorque());
}

/// As much as the tread gives back at the aimed slip, with what it already gives sideways: both slips draw on one grip.
float Wheel::GrippingBrakeTorque() const {
    const std::optional<WheelHit> ground = collider->GetGroundHit();
    // Infinity means no limit, so the minimum in SetFootBrake leaves the requested torque as it
    // is.
    if (!ground || IsDead()) return std::numeric_limits<float>::infinity();
    // The speed of the body at the contact, along the rolling direction only; a car sliding
    // straight sideways counts as slow here.
    const float pace = std::abs(Dot(vehicle->RB()->GetPointVelocity(ground->point), ground->forwardDir));
    if (pace < kHoldingSpeed) return std::numeric_limits<float>::infinity();

    const WheelFrictionCurve& along = collider->forwardFriction;
    const float peakSlip = std::max(along.extremumSlip, 1e-3f);
    // The tangent takes the sideways slip as an angle, and the division expresses it in multiples
    // of the slip of best sideways grip, the same scale as aim.
    const float aside =
        std::tan(std::abs(ground->sidewaysSlip)) / std::max(collider->sidewaysFriction.extremumSlip, 1e-3f);
    const float aim = RearWheel ? kRearBrakeSlip : kFrontBrakeSlip;
    const float joint = std::hypot(aim, aside);
    // The curve is read at the combined slip and the forward share taken from it. For a rear wheel
    // with aim 0.8 and aside 0.6, joint is 1, so 0.8 of the peak grip goes to braking. As aim is
    // above zero, joint is too.
    const float grip = along.Evaluate(peakSlip * joint) * aim / joint;
    // The bounds are reversed so that the result falls as slip grows: 1 at 1.4 times the peak
    // slip, 0.5 at 1.9 and 0 at 2.4.
    const float release = InverseLerp(kReleasedSlip, kReleaseSlip, std::abs(ground->forwardSlip) / peakSlip);
    // Load times grip is a force at the tread, and the radius makes it a torque.
    return ground->force * grip * collider->radius * release;
}

// Lasts until the wheel meets a different surface, when SetCurrentGroundConfig writes both
// stiffnesses again.
void Wheel::SetSidewayFrictionStiffness(float stiffness) { collider->sidewaysFriction.stiffness = stiffness; }

const Asset<GroundConfig>& Wheel::DefaultGroundConfig() { return GroundDetection::GetDefaultGroundConfig(); }

void Wheel::SetCurrentGroundConfig(const Asset<GroundConfig>& surface) {
    if (surface == currentGroundConfig) return;
    currentGroundConfig = surface;
    // An empty surface is recorded, but the frictions keep their last stiffness.
    if (!surface) return;
    collider->forwardFriction.stiffness = surface->WheelStiffness;
    collider->sidewaysFriction.stiffness = surface->WheelStiffness;
}

void Wheel::FixedUpdate() {
    if (const std::optional<WheelHit> ground = collider->GetGroundHit()) {
        hit = *ground;
        MeasureSlip();
        SetCurrentGroundConfig(SurfaceUnderfoot());
    } else {
        LoseGround();
    }
    const float heat = HasForwardSlip() || HasSideSlip() ? 1 : 0;
    // Runs between 0 and 1, so ten seconds of steady slipping heat a cold wheel fully, and it
    // cools as slowly.
    wheelTemperature = MoveTowards(wheelTemperature, heat, kHeatingRate * Time::kFixedStep);
}

void Wheel::MeasureSlip() {
    // Each step halves the distance to the new reading: a steady 0.8 after rest gives 0.4, 0.6,
    // 0.7.
    currentForwardSlip = (currentForwardSlip + std::abs(hit.forwardSlip)) / 2;
    currentSidewaysSlip = (currentSidewaysSlip + std::abs(hit.sidewaysSlip)) / 2;
    slipNormalized = std::max(BeyondGrip(collider->forwardFriction, currentForwardSlip),
                              BeyondGrip(collider->sidewaysFriction, currentSidewaysSlip));
}

const Asset<GroundConfig>& Wheel::SurfaceUnderfoot() const {
    // Asked for first because it creates a GroundDetection if the scene has none, which
    // GetGroundEntity would only report as an error.
    const Asset<GroundConfig>& fallback = DefaultGroundConfig();
    if (!hit.collider) return fallback;
    const Ref<IGroundEntity> ground = GroundDetection::GetGroundEntity(hit.collider->gameObject());
    return ground ? ground->GetGroundConfig(hit.point) : fallback;
}

void Wheel::ClearSlip() { currentForwardSlip = currentSidewaysSlip = slipNormalized = 0; }

void Wheel::LoseGround() {
    ClearSlip();
    SetCurrentGroundConfig(DefaultGroundConfig());
}

void Wheel::ReadHubPose() { hubPose = collider->GetWorldPose(); }

void Wheel::Update() {
    ReadHubPose();
    WheelView->SetWorldPose(hubPose);
    if (BrakeSupport) {
        BrakeSupport->SetPosition(hubPose.position);
        // The support follows the steering but not the rolling, so it takes only the angle about
        // the vertical.
        BrakeSupport->SetLocalRotation(AngleAxis(collider->steerAngle, kUp));
    }
}

void Wheel::SetDamage(float damage) {
    const float taken = GetClampedDamage(damage);
    MoveableDO::SetDamage(taken);
    // The tilt is in proportion to the health lost: with 10 degrees and a health of 100, a damage
    // of 25 adds 2.5 degrees. Tilts add up until ResetToDefault.
    const Quat tilt = AngleAxis(MaxVisualDamageAngle * taken / InitHealth(), kUp);
    for (const WheelViewChild& child : viewChilds) {
        if (child.ChildTransform) child.ChildTransform->Rotate(tilt);
    }
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    ClearSlip();
    hit = {};
    // Read while the collider still runs, and converted to radians a second: 60 RPM gives about
    // 6.28.
    const Vec3 spin = WheelView->Right() * (RPM() * 2 * kPi / 60);
    SetEnabled(false);
    collider->SetEnabled(false);

    WheelView->SetParent(nullptr);
    wheelBody = WheelView->gameObject().GetOrAddComponent<Rigidbody>();
    if (meshCollider) meshCollider->SetEnabled(true);
    wheelBody->SetMass(collider->mass);
    wheelBody->SetInterpolates(true);
    // The loose wheel keeps the speed of the vehicle at its own place, turning included.
    wheelBody->SetVelocity(vehicle->RB()->GetPointVelocity(WheelView->Position()));
    wheelBody->SetAngularVelocity(spin);
}

void Wheel::ResetToDefault() {
    MoveableDO::ResetToDefault();
    if (meshCollider) meshCollider->SetEnabled(false);
    // The body goes before the view is attached again, so physics no longer moves it.
    DestroyNow(wheelBody);
    transform().SetLocalPose(ownDefaultPose);
    WheelView->SetParent(viewDefaultParent);
    WheelView->SetLocalPose(viewDefaultPose);
    SetEnabled(true);
    collider->SetEnabled(true);
    for (const WheelViewChild& child : viewChilds) {
        if (child.ChildTransform) child.ChildTransform->SetLocalRotation(child.DefaultRotation);
    }
}

}  // namespace dentwell::Vorn
