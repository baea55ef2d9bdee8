/*
 * Turns a share of a path's length into a world pose: the share becomes a distance, the spline
 * gives point and tangent there, and the path's transform carries both into the world. A cart
 * feeds it a share that grows with game time.
 */
#include "platform/animation/dolly.h"

#include "platform/prelude.h"

namespace dentwell {

const Registered<DollyPath, DollyCart> kTypes;

void DollyPath::Describe(Fields& fields) {
    fields.Required("points", points);
    fields.Optional("looped", looped);
}

void DollyPath::OnLoaded() {
    // Negated so that a length that is not a number fails too; carts divide by it.
    if (points.size() < 2 || !(Length() > 0)) throw Error("a dolly path needs two different points");
}

const Spline& DollyPath::Line() const {
    if (line.Points().empty()) line = Spline(points, looped);
    return line;
}

Pose DollyPath::PoseAt(float position) const {
    const float distance = position * Length();
    return {transform().TransformPoint(Line().PointAt(distance)),
            LookRotation(transform().TransformVector(Line().TangentAt(distance)))};
}

void DollyCart::Describe(Fields& fields) {
    fields.Required("path", path);
    fields.Optional("speed", speed);
    fields.Optional("position", position);
}

void DollyCart::SetPosition(float share) {
    position = path->IsLooped() ? share : Clamp01(share);
    transform().SetWorldPose(path->PoseAt(position));
}

// At speed 3 on a path of length 12, a step of 0.5 s adds 0.125.
void DollyCart::Update() { SetPosition(position + speed * Time::Delta() / path->Length()); }

}  // namespace dentwell
