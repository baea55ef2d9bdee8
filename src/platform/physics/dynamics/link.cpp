/*
 * Readies joints for a step and closes the gaps that the solver leaves at their pivots. Prepare
 * comes first, since it finds the bodies and frames that the other methods use. The rest pose,
 * retaken when the partner changes, tells where the joint sits on the other side.
 */
#include "platform/physics/dynamics/link.h"

#include "platform/physics/dynamics/simulation.h"

namespace dentwell::physics {
namespace {

constexpr float kPivotPlay = 0.01f;  // m

/// The rotation that takes x to `axis` and y as near to `second` as can be.
Quat JointAxes(Vec3 axis, Vec3 second) {
    const Vec3 x = Normalized(axis) == Vec3() ? kRight : Normalized(axis);
    Vec3 z = Normalized(Cross(x, second));
    // A `second` along x leaves no cross product, so a world axis that x does not lie along stands
    // in: for x = kUp that is kRight.
    if (z == Vec3()) z = Normalized(Cross(x, std::abs(x.x) < 0.5f ? kRight : kUp));
    return glm::quat_cast(Mat3(x, Cross(z, x), z));
}

Vec3 CarriedBy(const Body* body, Vec3 point) {
    return body && body->stepping ? body->Destination().ToWorld(body->pose.ToLocal(point)) : point;
}

}  // namespace

void Link::TakeRestPose() {
    partner = joint.connectedBody.Life();
    const Pose own = joint.transform().WorldPose();
    rest = joint.connectedBody ? Relative(joint.connectedBody->transform().WorldPose(), own) : own;
}

void Link::Prepare() {
    if (partner.Id() != joint.connectedBody.Life().Id()) TakeRestPose();
    const Simulation& simulation = Simulation::Get();
    body = simulation.BodyOn(joint.transform());
    other = joint.connectedBody ? simulation.BodyOn(joint.connectedBody->transform()) : nullptr;
    // A joint whose partner has no body goes idle, rather than holding on to the world.
    const bool partnerMissing = partner.Id() != 0 && !other;
    if (broken || partnerMissing || body == other) body = nullptr;
    if (!body) return;

    const JointFreedom wanted = joint.Freedom();
    // A running motor wakes its bodies at every step, even with nothing changed.
    if (wanted != freedom || (wanted.motorTorque > 0 && wanted.motorSpeed != 0)) {
        body->Wake();
        if (IsDynamic(other)) other->Wake();
    }
    freedom = wanted;
    // Between bodies that the simulation does not move, a joint only keeps them from meeting.
    if (IsDynamic(body) || IsDynamic(other)) PlaceFrames();

    if (!other) return;
    body->joined.push_back(other);
    other->joined.push_back(body);
    if (joint.enableCollision) return;
    body->ignored.push_back(other);
    other->ignored.push_back(body);
}

void Link::PlaceFrames() {
    const Pose onBody{joint.anchor * body->shownScale, JointAxes(joint.axis, freedom.secondAxis)};
    // In the rest pose both frames coincide, so any difference between them is how far the joint
    // has moved.
    Pose onOther = Compose(rest, onBody);
    if (!joint.autoConfigureConnectedAnchor) {
        onOther.position = joint.connectedAnchor * (other ? other->shownScale : Vec3(1));
    }
    frame = Compose(body->pose, onBody);
    otherFrame = other ? Compose(other->pose, onOther) : onOther;
}

bool Link::HoldsPivot() const {
    return body && freedom.linear == JointFreedom().linear && (IsStepping(body) || IsStepping(other));
}

void Link::ClosePivot() const {
    const Vec3 gap = CarriedBy(other, otherFrame.position) - CarriedBy(body, frame.position);
    const Vec3 excess = gap - ClampLength(gap, kPivotPlay);
    // The lighter body yields more. With 1 kg and 3 kg, a 3 cm gap has 2 cm to close: 1.5 cm by
    // the first, 0.5 cm by the second. HoldsPivot ensures that one of them steps, so this is not
    // zero.
    const float lightness = (IsStepping(body) ? 1 / body->mass : 0) + (IsStepping(other) ? 1 / other->mass : 0);
    if (IsStepping(body)) body->travel += excess * body->InverseMass() / lightness;
    if (IsStepping(other)) other->travel -= excess * other->InverseMass() / lightness;
}

}  // namespace dentwell::physics
