#include "platform/physics/dynamics/tyre.h"

#include <immintrin.h>
#include <atomic>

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

namespace {

Wheel::Forecast RunSlicesOneByOne(Body& body, std::span<Tyre> tyres, int slices, const Gain& stepGain) {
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

}  // namespace

namespace {

/// Four floats side by side, one for each of four tyres. Every operation rounds as its one-by-one counterpart does,
/// and a choice is a mask rather than a branch, so a lane ends to the bit where one tyre alone would.
struct F4 {
    __m128 v;
    static F4 All(float x) { return {_mm_set1_ps(x)}; }
};
using Mask = __m128;
inline F4 operator+(F4 a, F4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline F4 operator-(F4 a, F4 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline F4 operator*(F4 a, F4 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline F4 operator/(F4 a, F4 b) { return {_mm_div_ps(a.v, b.v)}; }
inline F4 operator-(F4 a) { return {_mm_xor_ps(a.v, _mm_set1_ps(-0.0f))}; }
inline Mask operator<(F4 a, F4 b) { return _mm_cmplt_ps(a.v, b.v); }
inline Mask operator<=(F4 a, F4 b) { return _mm_cmple_ps(a.v, b.v); }
inline Mask operator>(F4 a, F4 b) { return _mm_cmpgt_ps(a.v, b.v); }
inline Mask operator>=(F4 a, F4 b) { return _mm_cmpge_ps(a.v, b.v); }
inline Mask operator==(F4 a, F4 b) { return _mm_cmpeq_ps(a.v, b.v); }
inline bool Any(Mask m) { return _mm_movemask_ps(m) != 0; }
inline F4 Select(Mask m, F4 a, F4 b) { return {_mm_or_ps(_mm_and_ps(m, a.v), _mm_andnot_ps(m, b.v))}; }
// As std::min, std::max and the scalar Clamp choose, also for a NaN.
inline F4 Min(F4 a, F4 b) { return Select(b < a, b, a); }
inline F4 Max(F4 a, F4 b) { return Select(a < b, b, a); }
inline F4 Clamp(F4 value, F4 low, F4 high) { return Select(value < low, low, Select(value > high, high, value)); }
inline F4 Clamp01(F4 value) { return Clamp(value, F4::All(0), F4::All(1)); }
inline F4 Abs(F4 a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
inline F4 Sqrt(F4 a) { return {_mm_sqrt_ps(a.v)}; }
inline F4 Sign(F4 a) { return Select(a >= F4::All(0), F4::All(1), F4::All(-1)); }
/// As Length of a Vec2.
inline F4 Length(F4 x, F4 y) { return Sqrt(x * x + y * y); }

struct Curve4 {
    F4 extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness;

    /// As WheelFrictionCurve::Evaluate.
    F4 Evaluate(F4 slip) const {
        slip = Abs(slip);
        const F4 rise = slip / extremumSlip;
        const F4 rising = stiffness * extremumValue * rise * (F4::All(2) - rise);
        const F4 fall = Select(extremumSlip == asymptoteSlip, F4::All(0),
                               Clamp01((slip - extremumSlip) / (asymptoteSlip - extremumSlip)));
        const F4 eased = Clamp01(fall * fall * (F4::All(3) - F4::All(2) * fall));
        const F4 falling = stiffness * (extremumValue + (asymptoteValue - extremumValue) * eased);
        return Select(slip < extremumSlip, rising, Select(slip >= asymptoteSlip, stiffness * asymptoteValue, falling));
    }
};

}  // namespace

/// Up to four tyres of one body, each in its own lane, which take their slices together: what Tyre does one by one.
class TyreLanes {
public:
    static constexpr int kWidth = 4;

    TyreLanes() = default;
    explicit TyreLanes(std::span<Tyre> some) : tyres(some) {
        // Lanes beyond the last tyre repeat it, and are never read back.
        const Tyre* at[kWidth];
        for (std::size_t i = 0; i < kWidth; ++i) at[i] = &tyres[std::min(i, tyres.size() - 1)];
        const auto gather = [&](auto read) {
            return F4{_mm_setr_ps(read(*at[0]), read(*at[1]), read(*at[2]), read(*at[3]))};
        };
        const auto curve = [&](auto pick) {
            return Curve4{gather([&](const Tyre& t) { return pick(t).extremumSlip; }),
                          gather([&](const Tyre& t) { return pick(t).extremumValue; }),
                          gather([&](const Tyre& t) { return pick(t).asymptoteSlip; }),
                          gather([&](const Tyre& t) { return pick(t).asymptoteValue; }),
                          gather([&](const Tyre& t) { return pick(t).stiffness; })};
        };
        forwardCurve =
            curve([](const Tyre& t) -> const WheelFrictionCurve& { return t.wheel->collider.forwardFriction; });
        sidewaysCurve =
            curve([](const Tyre& t) -> const WheelFrictionCurve& { return t.wheel->collider.sidewaysFriction; });
        radius = gather([](const Tyre& t) { return t.wheel->collider.radius; });
        spring = gather([](const Tyre& t) { return t.wheel->collider.suspensionSpring.spring; });
        brakeTorque = gather([](const Tyre& t) { return t.wheel->collider.brakeTorque; });
        weight = gather([](const Tyre& t) { return t.weight; });
        inertia = gather([](const Tyre& t) { return t.inertia; });
        droop = gather([](const Tyre& t) { return t.droop; });
        bump = gather([](const Tyre& t) { return t.bump; });
        peakSlipX = gather([](const Tyre& t) { return t.peakSlip.x; });
        peakSlipY = gather([](const Tyre& t) { return t.peakSlip.y; });
        peakGripX = gather([](const Tyre& t) { return t.peakGrip.x; });
        peakGripY = gather([](const Tyre& t) { return t.peakGrip.y; });
        tilt = gather([](const Tyre& t) { return t.tilt; });
        for (int axis = 0; axis < 3; ++axis) {
            arm[axis] = gather([&](const Tyre& t) { return t.arm[axis]; });
            normal[axis] = gather([&](const Tyre& t) { return t.normal[axis]; });
            forward[axis] = gather([&](const Tyre& t) { return t.forward[axis]; });
            sideways[axis] = gather([&](const Tyre& t) { return t.sideways[axis]; });
            groundVelocity[axis] = gather([&](const Tyre& t) { return t.wheel->groundVelocity[axis]; });
            rubbed[axis] = gather([&](const Tyre& t) { return t.rubbed[axis]; });
        }
        complianceX = gather([](const Tyre& t) { return t.compliance.x; });
        complianceY = gather([](const Tyre& t) { return t.compliance.y; });
        rollingComplianceX = gather([](const Tyre& t) { return t.rollingCompliance.x; });
        rollingComplianceY = gather([](const Tyre& t) { return t.rollingCompliance.y; });
        damping = gather([](const Tyre& t) { return t.damping; });
        stopDamping = gather([](const Tyre& t) { return t.stopDamping; });
        mostLoad = gather([](const Tyre& t) { return t.mostLoad; });
        mostGrippingLoad = gather([](const Tyre& t) { return t.mostGrippingLoad; });
        drive = gather([](const Tyre& t) { return t.drive; });
        spinHold = gather([](const Tyre& t) { return t.spinHold; });
        freeBrake = gather([](const Tyre& t) { return t.freeBrake; });
        lift = gather([](const Tyre& t) { return t.lift; });
        riseSpeed = gather([](const Tyre& t) { return t.riseSpeed; });
        groundSpeedX = gather([](const Tyre& t) { return t.groundSpeed.x; });
        groundSpeedY = gather([](const Tyre& t) { return t.groundSpeed.y; });
        carried = gather([](const Tyre& t) { return t.carried; });
        spin = gather([](const Tyre& t) { return t.wheel->spin; });
        stretchX = gather([](const Tyre& t) { return t.wheel->stretch.x; });
        stretchY = gather([](const Tyre& t) { return t.wheel->stretch.y; });
        slice = tyres.front().slice;
        undone = kStretchUndone / slice;
    }

    /// What the ground gives the body in the next slice, and its turn about the centre, by lane.
    void Push(bool parked, float* push, float* turn) {
        const F4 load = Load();
        const Mask air = load <= F4::All(0);
        const F4 driven = Traction(Min(load, mostGrippingLoad), parked);
        if (Any(air)) {
            // As SpinFreely, whose motor and bearing are those that Traction applied.
            const F4 braking = freeBrake / inertia;
            const F4 left = F4::All(0) - driven;
            const F4 free = Select(Abs(left) <= braking, F4::All(0), driven + Sign(left) * braking);
            spin = Select(air, free, spin);
            stretchX = Select(air, F4::All(0), stretchX);
            stretchY = Select(air, F4::All(0), stretchY);
        }
        const F4 share = load * F4::All(slice);
        F4 out[3];
        for (int axis = 0; axis < 3; ++axis) {
            const F4 rub = forward[axis] * tractionX + sideways[axis] * tractionY;
            rubbed[axis] = Select(air, rubbed[axis], rubbed[axis] + rub);
            out[axis] = Select(air, F4::All(0), normal[axis] * share + rub);
            _mm_storeu_ps(push + axis * kLanes, out[axis].v);
        }
        carried = Select(air, carried, carried + share);
        _mm_storeu_ps(turn, (arm[1] * out[2] - out[1] * arm[2]).v);
        _mm_storeu_ps(turn + kLanes, (arm[2] * out[0] - out[2] * arm[0]).v);
        _mm_storeu_ps(turn + 2 * kLanes, (arm[0] * out[1] - out[0] * arm[1]).v);
    }

    /// Catches up with the body's new velocity.
    void Follow(Vec3 linear, Vec3 angular) {
        const F4 w[3] = {F4::All(angular.x), F4::All(angular.y), F4::All(angular.z)};
        const F4 across[3] = {w[1] * arm[2] - arm[1] * w[2], w[2] * arm[0] - arm[2] * w[0],
                              w[0] * arm[1] - arm[0] * w[1]};
        F4 velocity[3];
        for (int axis = 0; axis < 3; ++axis) {
            velocity[axis] = F4::All(linear[axis]) + across[axis] - groundVelocity[axis];
        }
        const auto dot = [&](const F4* v) { return velocity[0] * v[0] + velocity[1] * v[1] + velocity[2] * v[2]; };
        riseSpeed = dot(normal) / tilt;
        groundSpeedX = dot(forward);
        groundSpeedY = dot(sideways);
        const F4 step = F4::All(slice);
        lift = lift - riseSpeed * step;
        stretchX = stretchX + (spin * radius - groundSpeedX) * step;
        stretchY = stretchY + (F4::All(0) - groundSpeedY) * step;
    }

    /// Hands the lanes back to their tyres and wheels.
    void Store() const {
        const auto scatter = [&](F4 lanes, auto write) {
            alignas(16) float values[kWidth];
            _mm_store_ps(values, lanes.v);
            for (std::size_t i = 0; i < tyres.size(); ++i) write(tyres[i], values[i]);
        };
        scatter(lift, [](Tyre& t, float x) { t.lift = x; });
        scatter(riseSpeed, [](Tyre& t, float x) { t.riseSpeed = x; });
        scatter(groundSpeedX, [](Tyre& t, float x) { t.groundSpeed.x = x; });
        scatter(groundSpeedY, [](Tyre& t, float x) { t.groundSpeed.y = x; });
        scatter(carried, [](Tyre& t, float x) { t.carried = x; });
        for (int axis = 0; axis < 3; ++axis) scatter(rubbed[axis], [&](Tyre& t, float x) { t.rubbed[axis] = x; });
        scatter(spin, [](Tyre& t, float x) { t.wheel->spin = x; });
        scatter(stretchX, [](Tyre& t, float x) { t.wheel->stretch.x = x; });
        scatter(stretchY, [](Tyre& t, float x) { t.wheel->stretch.y = x; });
    }

    static constexpr int kLanes = kWidth;

private:
    F4 Load() const {
        const F4 beyond = lift - bump;
        F4 load = weight + spring * Min(lift, bump) - damping * riseSpeed;
        const F4 recovery = Min(beyond * F4::All(kStopRecovery), F4::All(kFastestRecovery));
        load = Select(beyond > F4::All(0), load + stopDamping * Max(recovery - riseSpeed, F4::All(0)), load);
        return Select(lift < -droop, F4::All(0), Clamp(load, F4::All(0), mostLoad));
    }

    /// The tread's impulse for the sliding, as Tread::Impulse.
    void Impulse(F4 slidingX, F4 slidingY, F4 givingX, F4 givingY, F4& x, F4& y) const {
        x = rateX * slidingX / (F4::All(1) + rateX * givingX);
        y = rateY * slidingY / (F4::All(1) + rateY * givingY);
        const F4 excess = Excess(x, y);
        x = x / excess;
        y = y / excess;
        if (!Any(sticking)) return;
        F4 heldX = (slidingX + pullBackX) / givingX;
        F4 heldY = (slidingY + pullBackY) / givingY;
        const F4 heldExcess = Excess(heldX, heldY);
        heldX = heldX / heldExcess;
        heldY = heldY / heldExcess;
        x = Select(sticking, x + (heldX - x) * stick, x);
        y = Select(sticking, y + (heldY - y) * stick, y);
    }
    F4 Excess(F4 x, F4 y) const { return Max(Length(x / mostX, y / mostY), F4::All(1)); }

    /// As Tyre::Traction; leaves the impulse in tractionX and tractionY, and gives the spin after the motor.
    F4 Traction(F4 load, bool parked) {
        const F4 step = F4::All(slice);
        const F4 tread = spin * radius;
        const F4 pace = Max(Length(groundSpeedX, groundSpeedY), Abs(tread));
        const F4 rolling = Max(Abs(groundSpeedX), F4::All(kLeastRollingSpeed));
        const F4 slipX = (tread - groundSpeedX) / rolling;
        const F4 slipY = groundSpeedY / rolling;
        const F4 joint = Max(Length(slipX / peakSlipX, slipY / peakSlipY), F4::All(1e-3f));
        const F4 jointX = peakSlipX * joint;
        const F4 jointY = peakSlipY * joint;
        const F4 perSlip = load * step / rolling;
        rateX = forwardCurve.Evaluate(jointX) / jointX * perSlip;
        rateY = sidewaysCurve.Evaluate(jointY) / jointY * perSlip;
        const F4 gripping = load * step;
        mostX = peakGripX * gripping;
        mostY = peakGripY * gripping;
        stick = Clamp01((pace - F4::All(kRollSpeed)) / F4::All(kStickSpeed - kRollSpeed));
        sticking = _mm_cmpneq_ps(stick.v, _mm_setzero_ps());

        // The stretch that the tread held lets go as far as the grip cannot keep it.
        const Mask turning = _mm_cmpneq_ps(spin.v, _mm_setzero_ps());
        const F4 giveX = Select(turning, rollingComplianceX, complianceX);
        const F4 undo = F4::All(undone);
        const F4 let = Excess(stretchX * undo / giveX, stretchY * undo / complianceY);
        stretchX = Select(sticking, stretchX / let, F4::All(0));
        stretchY = Select(sticking, stretchY / let, F4::All(0));
        pullBackX = Select(sticking, stretchX * undo, F4::All(0));
        pullBackY = Select(sticking, stretchY * undo, F4::All(0));

        const F4 driven = Clamp((spin * inertia + drive) / spinHold, F4::All(-kFastestSpin), F4::All(kFastestSpin));
        const F4 brake = parked ? Max(brakeTorque, F4::All(kParkedHold) * load * radius) * step : freeBrake;
        const Mask braking = brake > F4::All(0);
        F4 turned = driven;
        Mask holds = _mm_setzero_ps();
        F4 lockedX, lockedY;
        if (Any(braking)) {
            Impulse(-groundSpeedX, -groundSpeedY, complianceX, complianceY, lockedX, lockedY);
            const F4 needed = driven * inertia - lockedX * radius;
            holds = _mm_and_ps(braking, Abs(needed) <= brake);
            turned = Select(braking, driven - Sign(needed) * brake / inertia, driven);
        }
        F4 x, y;
        Impulse(turned * radius - groundSpeedX, F4::All(0) - groundSpeedY, rollingComplianceX, rollingComplianceY, x,
                y);
        spin = Select(holds, F4::All(0), turned - x * radius / inertia);
        tractionX = Select(holds, lockedX, x);
        tractionY = Select(holds, lockedY, y);
        return driven;
    }

    std::span<Tyre> tyres;
    float slice = 0;
    float undone = 0;  // of the stretch, for each second
    Curve4 forwardCurve, sidewaysCurve;
    F4 radius, spring, brakeTorque;
    F4 weight, inertia, droop, bump;
    F4 peakSlipX, peakSlipY, peakGripX, peakGripY;
    F4 tilt;
    F4 arm[3], normal[3], forward[3], sideways[3], groundVelocity[3];
    F4 complianceX, complianceY, rollingComplianceX, rollingComplianceY;
    F4 damping, stopDamping, mostLoad, mostGrippingLoad, drive, spinHold, freeBrake;
    // What changes from slice to slice.
    F4 lift, riseSpeed, groundSpeedX, groundSpeedY, carried, rubbed[3], spin, stretchX, stretchY;
    // Of the slice under way.
    F4 rateX, rateY, mostX, mostY, stick, pullBackX, pullBackY, tractionX, tractionY;
    Mask sticking;
};

namespace {

constexpr std::size_t kLanedTyres = 2 * TyreLanes::kWidth;
std::atomic<bool> slicesOneByOne = false;

}  // namespace

Wheel::Forecast RunSlices(Body& body, std::span<Tyre> tyres, int slices, const Gain& stepGain) {
    if (tyres.empty() || tyres.size() > kLanedTyres || slicesOneByOne.load(std::memory_order_relaxed)) {
        return RunSlicesOneByOne(body, tyres, slices, stepGain);
    }
    const bool driven = std::ranges::any_of(body.wheels, [](const Wheel* w) { return w->collider.motorTorque != 0; });
    const bool parked = !driven && std::ranges::all_of(tyres, &Tyre::IsStanding);
    const float slice = Time::kFixedStep / static_cast<float>(slices);
    const Vec3 inverseMass = body.InverseMass();
    Wheel::Forecast forecast;
    const Vec3 gain = stepGain.linear / static_cast<float>(slices);
    const Vec3 angularGain = stepGain.angular / static_cast<float>(slices);
    constexpr int kWidth = TyreLanes::kWidth;
    const std::size_t groups = (tyres.size() + kWidth - 1) / kWidth;
    std::array<TyreLanes, kLanedTyres / kWidth> lanes;
    for (std::size_t g = 0; g < groups; ++g)
        lanes[g] = TyreLanes(tyres.subspan(g * kWidth, std::min<std::size_t>(kWidth, tyres.size() - g * kWidth)));
    for (int i = 0; i < slices; ++i) {
        // By axis, then lane, a group after another.
        alignas(16) float push[kLanedTyres / kWidth][3 * kWidth], turn[kLanedTyres / kWidth][3 * kWidth];
        for (std::size_t g = 0; g < groups; ++g) lanes[g].Push(parked, push[g], turn[g]);
        Vec3 impulse, angularImpulse;
        for (std::size_t t = 0; t < tyres.size(); ++t) {
            const std::size_t g = t / kWidth, lane = t % kWidth;
            impulse += Vec3(push[g][lane], push[g][kWidth + lane], push[g][2 * kWidth + lane]);
            angularImpulse += Vec3(turn[g][lane], turn[g][kWidth + lane], turn[g][2 * kWidth + lane]);
        }
        body.velocity += gain + impulse * inverseMass;
        body.angularVelocity += angularGain + body.inverseInertia * angularImpulse;
        forecast.travel += body.velocity * slice;
        forecast.turn += body.angularVelocity * slice;
        for (std::size_t g = 0; g < groups; ++g) lanes[g].Follow(body.velocity, body.angularVelocity);
    }
    for (std::size_t g = 0; g < groups; ++g) lanes[g].Store();
    forecast.velocity = body.velocity;
    forecast.angularVelocity = body.angularVelocity;
    return forecast;
}

void TakeSlicesOneByOne(bool oneByOne) { slicesOneByOne = oneByOne; }

void SpinFreely(Wheel& wheel, float seconds) {
    const float inertia = wheel.Inertia();
    wheel.spin = MoveTowards(DrivenSpin(wheel, seconds, inertia), 0,
                             std::max(wheel.collider.brakeTorque, 0.0f) * seconds / inertia);
    wheel.stretch = {};
}

}  // namespace dentwell::physics
