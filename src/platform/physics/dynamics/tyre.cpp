#include "platform/physics/dynamics/tyre.h"

#include <atomic>

#include "platform/core/clock.h"
#include "platform/physics/collider.h"
#include "platform/physics/dynamics/lanes.h"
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
template <class T>
T DrivenSpin(T spin, T inertia, T drive, T hold) {
    return Clamp((spin * inertia + drive) / hold, T(-kFastestSpin), T(kFastestSpin));
}

/// The driven spin of a wheel that touches nothing, once its brake has slowed it by as much as `braking`.
template <class T>
T FreeSpin(T driven, T braking) {
    const T left = T(0) - driven;
    return Select(Abs(left) <= braking, T(0), driven + Sign(left) * braking);
}

/// Slip, forward and sideways, of a tread that turns at `tread` m/s over ground that passes at `ground`.
template <class T>
void SlipOf(T tread, T groundX, T groundY, T& x, T& y) {
    const T rolling = Max(Abs(groundX), T(kLeastRollingSpeed));
    x = (tread - groundX) / rolling;
    y = groundY / rolling;
}

/// The velocity at the tread over the ground's: up the strut, forward and sideways.
template <class T, class V3>
void MeasureVelocity(Vec3 linear, Vec3 angular, const V3& arm, const V3& groundVelocity, const V3& normal,
                     const V3& forward, const V3& sideways, T tilt, T& rise, T& along, T& across) {
    const T w[3] = {T(angular.x), T(angular.y), T(angular.z)};
    const T turning[3] = {w[1] * arm[2] - arm[1] * w[2], w[2] * arm[0] - arm[2] * w[0], w[0] * arm[1] - arm[0] * w[1]};
    T velocity[3];
    for (int axis = 0; axis < 3; ++axis) velocity[axis] = T(linear[axis]) + turning[axis] - groundVelocity[axis];
    const auto dot = [&](const V3& v) { return velocity[0] * v[0] + velocity[1] * v[1] + velocity[2] * v[2]; };
    rise = dot(normal) / tilt;
    along = dot(forward);
    across = dot(sideways);
}

/// A WheelFrictionCurve, read to the bit as its Evaluate reads it, but with masks for its branches.
template <class T>
struct FrictionCurve {
    T extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness;

    T Evaluate(T slip) const {
        slip = Abs(slip);
        const T rise = slip / extremumSlip;
        const T rising = stiffness * extremumValue * rise * (T(2) - rise);
        const T fall = Select(extremumSlip == asymptoteSlip, T(0),
                              Clamp01((slip - extremumSlip) / (asymptoteSlip - extremumSlip)));
        const T eased = Clamp01(fall * fall * (T(3) - T(2) * fall));
        const T falling = stiffness * (extremumValue + (asymptoteValue - extremumValue) * eased);
        return Select(slip < extremumSlip, rising, Select(slip >= asymptoteSlip, stiffness * asymptoteValue, falling));
    }
};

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
    MeasureVelocity(body.velocity, body.angularVelocity, arm, wheel->groundVelocity, normal, forward, sideways, tilt,
                    riseSpeed, groundSpeed.x, groundSpeed.y);
}

bool Tyre::IsStanding() const { return Length(groundSpeed) < kStandingSpeed; }

void Tyre::Finish(Simulation& simulation) {
    wheel->lift = std::max(lift, -droop);
    if (carried == 0 && lift < -droop) return;
    const Body& body = *wheel->body;
    Vec2 slip;
    SlipOf(wheel->spin * wheel->collider.radius, groundSpeed.x, groundSpeed.y, slip.x, slip.y);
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

/// The tyres of one body that take their slices together: four side by side when `T` is F4, or one alone when it is a
/// float. Each tyre has a lane; lanes beyond the last tyre repeat it, and are never read back. The gathering, the push
/// and the storing stay out of line: folded into the loop of slices, the four-wide lanes ran out of registers.
template <class T>
class TyreLanes {
public:
    static constexpr std::size_t kWidth = kLanesOf<T>;
    using Mask = decltype(T() < T());

    TyreLanes() = default;
    [[gnu::noinline]] explicit TyreLanes(std::span<Tyre> some) : tyres(some) {
        const Tyre* at[kWidth];
        for (std::size_t i = 0; i < kWidth; ++i) at[i] = &tyres[std::min(i, tyres.size() - 1)];
        const auto gather = [&](auto read) {
            T lanes;
            Gather(lanes, at, read);
            return lanes;
        };
        const auto curve = [&](auto pick) {
            return FrictionCurve<T>{gather([&](const Tyre& t) { return pick(t).extremumSlip; }),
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

    std::size_t Count() const { return tyres.size(); }

    /// What the ground gives the body in the next slice, and its turn about the centre, by axis and then lane. A
    /// `parked` wheel holds a little without a brake.
    [[gnu::noinline]] void Push(bool parked, float* push, float* turn) {
        const T load = Load();
        const Mask air = load <= T(0);
        const T driven = Traction(Min(load, mostGrippingLoad), parked);
        if (Any(air)) {
            // As SpinFreely, whose motor and bearing are those that Traction applied.
            spin = Select(air, FreeSpin(driven, freeBrake / inertia), spin);
            stretchX = Select(air, T(0), stretchX);
            stretchY = Select(air, T(0), stretchY);
        }
        const T share = load * T(slice);
        T out[3];
        for (int axis = 0; axis < 3; ++axis) {
            const T rub = forward[axis] * tractionX + sideways[axis] * tractionY;
            rubbed[axis] = Select(air, rubbed[axis], rubbed[axis] + rub);
            out[axis] = Select(air, T(0), normal[axis] * share + rub);
            Spread(out[axis], push + axis * kWidth);
        }
        carried = Select(air, carried, carried + share);
        Spread(arm[1] * out[2] - out[1] * arm[2], turn);
        Spread(arm[2] * out[0] - out[2] * arm[0], turn + kWidth);
        Spread(arm[0] * out[1] - out[0] * arm[1], turn + 2 * kWidth);
    }

    /// Catches up with the body's new velocity.
    void Follow(Vec3 linear, Vec3 angular) {
        MeasureVelocity(linear, angular, arm, groundVelocity, normal, forward, sideways, tilt, riseSpeed, groundSpeedX,
                        groundSpeedY);
        const T step = T(slice);
        lift = lift - riseSpeed * step;
        stretchX = stretchX + (spin * radius - groundSpeedX) * step;
        stretchY = stretchY + (T(0) - groundSpeedY) * step;
    }

    /// Hands the lanes back to their tyres and wheels.
    [[gnu::noinline]] void Store() const {
        const auto scatter = [&](T lanes, auto write) {
            float values[kWidth];
            Spread(lanes, values);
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

private:
    T Load() const {
        const T beyond = lift - bump;
        // The damper feels the body's speed and not the hub's, so a kerb's edge reaches the body through the spring
        // alone.
        T load = weight + spring * Min(lift, bump) - damping * riseSpeed;
        const T recovery = Min(beyond * T(kStopRecovery), T(kFastestRecovery));
        load = Select(beyond > T(0), load + stopDamping * Max(recovery - riseSpeed, T(0)), load);
        return Select(lift < -droop, T(0), Clamp(load, T(0), mostLoad));
    }

    /// The tread's impulse for the sliding, which reckons with the sliding that is left afterwards, so it never
    /// overshoots however stiff the tread is. `giving` is the body's compliance.
    void Impulse(T slidingX, T slidingY, T givingX, T givingY, T& x, T& y) const {
        x = rateX * slidingX / (T(1) + rateX * givingX);
        y = rateY * slidingY / (T(1) + rateY * givingY);
        const T excess = Excess(x, y);
        x = x / excess;
        y = y / excess;
        if (!Any(sticking)) return;
        T heldX = (slidingX + pullBackX) / givingX;
        T heldY = (slidingY + pullBackY) / givingY;
        const T heldExcess = Excess(heldX, heldY);
        heldX = heldX / heldExcess;
        heldY = heldY / heldExcess;
        x = Select(sticking, x + (heldX - x) * stick, x);
        y = Select(sticking, y + (heldY - y) * stick, y);
    }
    T Excess(T x, T y) const { return Max(Length(x / mostX, y / mostY), T(1)); }

    /// Leaves the impulse in tractionX and tractionY, and gives the spin after the motor.
    T Traction(T load, bool parked) {
        const T step = T(slice);
        const T tread = spin * radius;
        const T pace = Max(Length(groundSpeedX, groundSpeedY), Abs(tread));
        // Both directions read their curves at the joint slip, and so share one grip.
        T slipX, slipY;
        SlipOf(tread, groundSpeedX, groundSpeedY, slipX, slipY);
        const T rolling = Max(Abs(groundSpeedX), T(kLeastRollingSpeed));
        const T joint = Max(Length(slipX / peakSlipX, slipY / peakSlipY), T(1e-3f));
        const T jointX = peakSlipX * joint;
        const T jointY = peakSlipY * joint;
        const T perSlip = load * step / rolling;
        rateX = forwardCurve.Evaluate(jointX) / jointX * perSlip;
        rateY = sidewaysCurve.Evaluate(jointY) / jointY * perSlip;
        const T gripping = load * step;
        mostX = peakGripX * gripping;
        mostY = peakGripY * gripping;
        stick = Clamp01((pace - T(kRollSpeed)) / T(kStickSpeed - kRollSpeed));
        sticking = stick != T(0);

        // The stretch that the tread held lets go as far as the grip cannot keep it.
        const T giveX = Select(spin != T(0), rollingComplianceX, complianceX);
        const T undo = T(undone);
        const T let = Excess(stretchX * undo / giveX, stretchY * undo / complianceY);
        stretchX = Select(sticking, stretchX / let, T(0));
        stretchY = Select(sticking, stretchY / let, T(0));
        pullBackX = Select(sticking, stretchX * undo, T(0));
        pullBackY = Select(sticking, stretchY * undo, T(0));

        const T driven = DrivenSpin(spin, inertia, drive, spinHold);
        const T brake = parked ? Max(brakeTorque, T(kParkedHold) * load * radius) * step : freeBrake;
        const Mask braking = brake > T(0);
        T turned = driven;
        Mask holds{};
        T lockedX = T(0), lockedY = T(0);
        if (Any(braking)) {
            Impulse(-groundSpeedX, -groundSpeedY, complianceX, complianceY, lockedX, lockedY);
            const T needed = driven * inertia - lockedX * radius;
            holds = Both(braking, Abs(needed) <= brake);
            turned = Select(braking, driven - Sign(needed) * brake / inertia, driven);
        }
        T x, y;
        Impulse(turned * radius - groundSpeedX, T(0) - groundSpeedY, rollingComplianceX, rollingComplianceY, x, y);
        spin = Select(holds, T(0), turned - x * radius / inertia);
        tractionX = Select(holds, lockedX, x);
        tractionY = Select(holds, lockedY, y);
        return driven;
    }

    std::span<Tyre> tyres;
    float slice = 0;
    float undone = 0;  // of the stretch, for each second
    FrictionCurve<T> forwardCurve, sidewaysCurve;
    T radius, spring, brakeTorque;
    T weight, inertia, droop, bump;
    T peakSlipX, peakSlipY, peakGripX, peakGripY;
    T tilt;
    T arm[3], normal[3], forward[3], sideways[3], groundVelocity[3];
    T complianceX, complianceY, rollingComplianceX, rollingComplianceY;
    T damping, stopDamping, mostLoad, mostGrippingLoad, drive, spinHold, freeBrake;
    // What changes from slice to slice.
    T lift, riseSpeed, groundSpeedX, groundSpeedY, carried, rubbed[3], spin, stretchX, stretchY;
    // Of the slice under way.
    T rateX, rateY, mostX, mostY, stick, pullBackX, pullBackY, tractionX, tractionY;
    Mask sticking;
};

namespace {

constexpr std::size_t kLanedTyres = 2 * TyreLanes<F4>::kWidth;
std::atomic<bool> slicesOneByOne = false;

/// Replays the step's slices with the tyres in `lanes`, a group after another.
template <class T>
[[gnu::noinline]] Wheel::Forecast RunLanes(Body& body, std::span<Tyre> tyres, std::span<TyreLanes<T>> lanes, int slices,
                                           const Gain& stepGain) {
    constexpr std::size_t kWidth = TyreLanes<T>::kWidth;
    const bool driven = std::ranges::any_of(body.wheels, [](const Wheel* w) { return w->collider.motorTorque != 0; });
    const bool parked = !driven && std::ranges::all_of(tyres, &Tyre::IsStanding);
    const float slice = Time::kFixedStep / static_cast<float>(slices);
    const Vec3 inverseMass = body.InverseMass();
    Wheel::Forecast forecast;
    const Vec3 gain = stepGain.linear / static_cast<float>(slices);
    const Vec3 angularGain = stepGain.angular / static_cast<float>(slices);
    for (std::size_t g = 0; g < lanes.size(); ++g)
        lanes[g] = TyreLanes<T>(tyres.subspan(g * kWidth, std::min(kWidth, tyres.size() - g * kWidth)));
    for (int i = 0; i < slices; ++i) {
        Vec3 impulse, angularImpulse;
        for (TyreLanes<T>& group : lanes) {
            alignas(16) float push[3 * kWidth], turn[3 * kWidth];
            group.Push(parked, push, turn);
            for (std::size_t lane = 0; lane < group.Count(); ++lane) {
                impulse += Vec3(push[lane], push[kWidth + lane], push[2 * kWidth + lane]);
                angularImpulse += Vec3(turn[lane], turn[kWidth + lane], turn[2 * kWidth + lane]);
            }
        }
        body.velocity += gain + impulse * inverseMass;
        body.angularVelocity += angularGain + body.inverseInertia * angularImpulse;
        forecast.travel += body.velocity * slice;
        forecast.turn += body.angularVelocity * slice;
        for (TyreLanes<T>& group : lanes) group.Follow(body.velocity, body.angularVelocity);
    }
    for (const TyreLanes<T>& group : lanes) group.Store();
    forecast.velocity = body.velocity;
    forecast.angularVelocity = body.angularVelocity;
    return forecast;
}

}  // namespace

Wheel::Forecast RunSlices(Body& body, std::span<Tyre> tyres, int slices, const Gain& stepGain) {
    if (tyres.size() <= kLanedTyres && !slicesOneByOne.load(std::memory_order_relaxed)) {
        std::array<TyreLanes<F4>, kLanedTyres / TyreLanes<F4>::kWidth> lanes;
        const std::size_t groups = (tyres.size() + TyreLanes<F4>::kWidth - 1) / TyreLanes<F4>::kWidth;
        return RunLanes<F4>(body, tyres, std::span(lanes).first(groups), slices, stepGain);
    }
    if (tyres.size() <= kLanedTyres) {
        std::array<TyreLanes<float>, kLanedTyres> lanes;
        return RunLanes<float>(body, tyres, std::span(lanes).first(tyres.size()), slices, stepGain);
    }
    std::vector<TyreLanes<float>> lanes(tyres.size());
    return RunLanes<float>(body, tyres, lanes, slices, stepGain);
}

void TakeSlicesOneByOne(bool oneByOne) { slicesOneByOne = oneByOne; }

void SpinFreely(Wheel& wheel, float seconds) {
    const float inertia = wheel.Inertia();
    const WheelCollider& collider = wheel.collider;
    const float driven =
        DrivenSpin(wheel.spin, inertia, collider.motorTorque * seconds, inertia + collider.wheelDampingRate * seconds);
    wheel.spin = FreeSpin(driven, std::max(collider.brakeTorque, 0.0f) * seconds / inertia);
    wheel.stretch = {};
}

}  // namespace dentwell::physics
