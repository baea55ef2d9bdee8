#include "platform/physics/dynamics/tyre.h"

#include "platform/core/clock.h"
#include "platform/physics/collider.h"
#include "platform/physics/dynamics/simulation.h"

namespace dentwell::physics {
namespace {

// Beyond its travel the strut meets a stop that is all damper: it takes a landing without throwing the body back up.
constexpr float kStopDamping = 240;       // N s/m for each sprung kilogram
constexpr float kStopRecovery = 12;       // m/s for each metre beyond the travel
constexpr float kFastestRecovery = 1.2f;  // m/s
// Both in multiples of the wheel's weight. A harder landing brings the body itself down, and dents it.
constexpr float kMostLoad = 40;
constexpr float kMostGrippingLoad = 8;

/// Slip is speed over speed, which means nothing near a standstill: there it is measured against this.
constexpr float kLeastRollingSpeed = 3;  // m/s
// Below the first speed the tread sticks to the ground like a stiff spring; by the second only the curves count.
constexpr float kStickSpeed = 0.5f;
constexpr float kRollSpeed = 2;
constexpr float kStretchUndone = 0.02f;  // in each slice
constexpr float kStandingSpeed = 0.3f;   // m/s
constexpr float kParkedHold = 0.12f;     // of the load: a slope of about seven degrees
constexpr float kFastestSpin = 800;      // radians a second

float PeakOf(const WheelFrictionCurve& curve) {
    return std::max(std::max(curve.extremumValue, curve.asymptoteValue) * curve.stiffness, 1e-6f);
}

/// The spin after the motor and the bearing have had their say: `drive` is the motor's torque times the time, and
/// `hold` the inertia plus the bearing's drag times the time.
float DrivenSpin(float spin, float inertia, float drive, float hold) {
    return Clamp((spin * inertia + drive) / hold, -kFastestSpin, kFastestSpin);
}

float DrivenSpin(const Wheel& wheel, float seconds, float inertia) {
    const WheelCollider& collider = wheel.collider;
    return DrivenSpin(wheel.spin, inertia, collider.motorTorque * seconds,
                      inertia + collider.wheelDampingRate * seconds);
}

/// How the tread answers sliding during one slice. Its vectors are forward, then sideways.
struct Tread {
    Vec2 rate;      // impulse for each m/s of sliding, by the curves
    Vec2 most;      // impulse
    float stick;    // 0..1
    Vec2 pullBack;  // m/s

    float Excess(Vec2 impulse) const { return std::max(Length(impulse / most), 1.0f); }

    /// It reckons with the sliding that is left afterwards, so it never overshoots however stiff it is.
    Vec2 Impulse(Vec2 sliding, Vec2 compliance) const {
        Vec2 impulse = rate * sliding / (1.0f + rate * compliance);
        impulse /= Excess(impulse);
        if (stick == 0) return impulse;
        const Vec2 held = (sliding + pullBack) / compliance;
        return LerpUnclamped(impulse, held / Excess(held), stick);
    }
};

/// Grip for each unit of slip. Both directions read their curves at the joint slip, and so share one grip.
Vec2 GripPerSlip(const WheelCollider& collider, Vec2 peakSlip, Vec2 slip) {
    const Vec2 joint = peakSlip * std::max(Length(slip / peakSlip), 1e-3f);
    return Vec2(collider.forwardFriction.Evaluate(joint.x), collider.sidewaysFriction.Evaluate(joint.y)) / joint;
}

}  // namespace

Tyre::Tyre(Wheel& rolled, const Footing& footing, float sliceSeconds, int sharers, float gravity)
    : wheel(&rolled),
      ground(footing.fixture),
      slice(sliceSeconds),
      weight(rolled.sprungMass * gravity),
      inertia(rolled.Inertia()),
      droop(rolled.Droop()),
      bump(rolled.Bump()),
      peakSlip(glm::max(
          Vec2(rolled.collider.forwardFriction.extremumSlip, rolled.collider.sidewaysFriction.extremumSlip), 1e-3f)),
      peakGrip(PeakOf(rolled.collider.forwardFriction), PeakOf(rolled.collider.sidewaysFriction)),
      lift(footing.lift),
      normal(footing.normal) {
    const Body& body = *wheel->body;
    const WheelCollider& collider = wheel->collider;
    const Pose& hub = wheel->hub;
    const Vec3 up = hub.rotation * kUp;
    const float steer = collider.steerAngle * kDegToRad;
    forward = Normalized(Cross(hub.rotation * Vec3(std::cos(steer), 0, -std::sin(steer)), normal));
    sideways = Cross(normal, forward);
    tilt = Dot(up, normal);

    const Vec3 tread = up * (std::max(lift, -droop) - collider.radius);
    point = hub.position + tread;
    arm = body.pose.rotation * (wheel->mount.position - body.localCenter) + tread + up * collider.forceAppPointDistance;
    wheel->groundVelocity = ground->body ? ground->body->VelocityAt(point) : Vec3();

    // All tyres answer the same velocity, which keeps a car symmetrical, so each may count on only its share of the
    // mass.
    const auto shared = static_cast<float>(sharers);
    compliance = Vec2(body.Compliance(arm, forward), body.Compliance(arm, sideways)) * shared;
    rollingCompliance = {compliance.x + Square(collider.radius) / inertia, compliance.y};
    mostDamping = 0.7f * tilt / (body.Compliance(arm, normal) * shared * slice);
    damping = std::min(collider.suspensionSpring.damper, mostDamping);
    stopDamping = std::min(wheel->sprungMass * kStopDamping, mostDamping);
    mostLoad = weight * kMostLoad;
    mostGrippingLoad = weight * kMostGrippingLoad;
    drive = collider.motorTorque * slice;
    spinHold = inertia + collider.wheelDampingRate * slice;
    freeBrake = std::max(collider.brakeTorque, 0.0f) * slice;
    MeasureVelocity();
}

bool Tyre::IsStanding() const { return Length(groundSpeed) < kStandingSpeed; }

inline void Tyre::MeasureVelocity() {
    const Body& body = *wheel->body;
    const Vec3 velocity = body.velocity + Cross(body.angularVelocity, arm) - wheel->groundVelocity;
    riseSpeed = Dot(velocity, normal) / tilt;
    groundSpeed = {Dot(velocity, forward), Dot(velocity, sideways)};
}

inline float Tyre::Load() const {
    if (lift < -droop) return 0;
    const SuspensionSpring& strut = wheel->collider.suspensionSpring;
    const float beyond = lift - bump;
    // The damper feels the body's speed and not the hub's, so a kerb's edge reaches the body through the spring alone.
    float load = weight + strut.spring * std::min(lift, bump) - damping * riseSpeed;
    if (beyond > 0) {
        const float recovery = std::min(beyond * kStopRecovery, kFastestRecovery);
        load += stopDamping * std::max(recovery - riseSpeed, 0.0f);
    }
    return Clamp(load, 0, mostLoad);
}

inline Vec2 Tyre::Slip() const {
    const Vec2 sliding(wheel->spin * wheel->collider.radius - groundSpeed.x, groundSpeed.y);
    return sliding / std::max(std::abs(groundSpeed.x), kLeastRollingSpeed);
}

inline Vec3 Tyre::Push(bool parked) {
    const float load = Load();
    if (load <= 0) {
        SpinFreely(*wheel, slice);
        return {};
    }
    const Vec2 traction = Traction(std::min(load, mostGrippingLoad), parked);
    const Vec3 rub = forward * traction.x + sideways * traction.y;
    carried += load * slice;
    rubbed += rub;
    return normal * (load * slice) + rub;
}

inline Vec2 Tyre::Traction(float load, bool parked) {
    const WheelCollider& collider = wheel->collider;
    const float radius = collider.radius;
    const float pace = std::max(Length(groundSpeed), std::abs(wheel->spin * radius));
    Tread tread{GripPerSlip(collider, peakSlip, Slip()) *
                    (load * slice / std::max(std::abs(groundSpeed.x), kLeastRollingSpeed)),
                peakGrip * (load * slice), InverseLerp(kRollSpeed, kStickSpeed, pace)};
    const auto holding = [&](Vec2 give) -> Vec2 {
        if (tread.stick == 0) return wheel->stretch = {};
        wheel->stretch /= tread.Excess(wheel->stretch * (kStretchUndone / slice) / give);
        return wheel->stretch * (kStretchUndone / slice);
    };

    float spin = DrivenSpin(wheel->spin, inertia, drive, spinHold);
    const float brake = parked ? std::max(collider.brakeTorque, kParkedHold * load * radius) * slice : freeBrake;
    tread.pullBack = holding(wheel->spin == 0 ? compliance : rollingCompliance);
    if (brake > 0) {
        const Vec2 locked = tread.Impulse(-groundSpeed, compliance);
        const float needed = spin * inertia - locked.x * radius;
        if (std::abs(needed) <= brake) {
            wheel->spin = 0;
            return locked;
        }
        spin -= Sign(needed) * brake / inertia;
    }
    const Vec2 impulse = tread.Impulse(Vec2(spin * radius, 0) - groundSpeed, rollingCompliance);
    wheel->spin = spin - impulse.x * radius / inertia;
    return impulse;
}

inline void Tyre::Follow() {
    MeasureVelocity();
    lift -= riseSpeed * slice;
    wheel->stretch += (Vec2(wheel->spin * wheel->collider.radius, 0) - groundSpeed) * slice;
}

void Tyre::Finish(Simulation& simulation) {
    wheel->lift = std::max(lift, -droop);
    if (carried == 0 && lift < -droop) return;
    const Body& body = *wheel->body;
    const Vec2 slip = Slip();
    const Vec3 along = (forward * groundSpeed.x + sideways * groundSpeed.y + wheel->groundVelocity) * Time::kFixedStep;
    wheel->hit = {ground->collider,           point + along, normal,           forward, sideways,
                  carried / Time::kFixedStep, slip.x,        std::atan(slip.y)};

    Body* below = ground->body;
    if (!IsDynamic(below)) return;
    simulation.Enlist(*below);
    below->Wake();
    // The tyre took the ground for immovable. Something light gets less than the whole answer, or it would be shot
    // away.
    const float massThere = 1 / below->Compliance(point - below->center, normal);
    below->ApplyImpulse(
        -normal * carried * Clamp01(massThere / wheel->sprungMass) - rubbed * Clamp01(massThere / body.mass), point);
}

Wheel::Forecast RunSlices(Body& body, std::span<Tyre> tyres, int slices, const Gain& stepGain) {
    const bool driven = std::ranges::any_of(body.wheels, [](const Wheel* w) { return w->collider.motorTorque != 0; });
    const bool parked = !driven && std::ranges::all_of(tyres, &Tyre::IsStanding);
    const float slice = Time::kFixedStep / static_cast<float>(slices);
    const Vec3 inverseMass = body.InverseMass();
    Wheel::Forecast forecast;
    const Vec3 gain = stepGain.linear / static_cast<float>(slices);
    const Vec3 angularGain = stepGain.angular / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        Vec3 impulse, angularImpulse;
        for (Tyre& tyre : tyres) {
            const Vec3 push = tyre.Push(parked);
            impulse += push;
            angularImpulse += Cross(tyre.Arm(), push);
        }
        body.velocity += gain + impulse * inverseMass;
        body.angularVelocity += angularGain + body.inverseInertia * angularImpulse;
        forecast.travel += body.velocity * slice;
        forecast.turn += body.angularVelocity * slice;
        for (Tyre& tyre : tyres) tyre.Follow();
    }
    forecast.velocity = body.velocity;
    forecast.angularVelocity = body.angularVelocity;
    return forecast;
}

void SpinFreely(Wheel& wheel, float seconds) {
    const float inertia = wheel.Inertia();
    wheel.spin = MoveTowards(DrivenSpin(wheel, seconds, inertia), 0,
                             std::max(wheel.collider.brakeTorque, 0.0f) * seconds / inertia);
    wheel.stretch = {};
}

}  // namespace dentwell::physics
