/*
 * Turns a described region into a weight at a point and a rectangle that bounds it. Weight reduces
 * each shape to a distance from its core, and WeightAtDistance applies radius, wobble, blend and
 * inversion to that.
 */
#include "platform/geometry/area.h"

#include "platform/content/fields.h"
#include "platform/geometry/noise.h"
#include "platform/geometry/road/road.h"
#include "platform/scene/transform.h"

namespace dentwell {

void Area::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("to", to);
    fields.Optional("size", size);
    fields.Optional("road", road);
    fields.Optional("radius", radius);
    fields.Optional("blend", blend);
    fields.Optional("wobble", wobble);
    fields.Optional("outside", outside);
}

float Area::Weight(Vec2 point, Vec3 origin) const {
    if (IsEverywhere()) return 1;
    if (road) {
        const Vec3 world = origin + Vec3(point.x, 0, point.y);
        const RoadFrame frame = road->NearestTo(world);
        // Height is ignored, and the distance is negative on the road's own surface.
        return WeightAtDistance(Length(ProjectOnPlane(world - frame.position, kUp)) - frame.width / 2, point);
    }
    Vec2 offset = point - at.value_or(Vec2());
    // Equal ends would divide by zero below, so they count as a point.
    if (const Vec2 line = to ? *to - at.value_or(Vec2()) : Vec2(); line != Vec2()) {
        // Moves the offset to the nearest place on the line; the clamp keeps it between the ends.
        offset -= line * Clamp01(Dot(offset, line) / Dot(line, line));
    }
    // With size (10, 4), an offset of (8, 1) leaves (3, 0), so a distance of 3.
    return WeightAtDistance(Length(glm::max(glm::abs(offset) - size / 2.0f, 0.0f)), point);
}

float Area::WeightAtDistance(float fromCore, Vec2 point) const {
    constexpr float kWobbleWavelength = 5;  // times its size
    float beyond = fromCore - radius;
    if (wobble > 0) beyond += wobble * FractalNoise(point / (wobble * kWobbleWavelength), 11, 2);
    // A blend of 4 gives 0.5 at 2 metres beyond the edge; a blend of 0 cuts off sharply and avoids
    // the division.
    const float weight = blend > 0 ? SmoothStep(1, 0, beyond / blend) : beyond <= 0 ? 1.0f : 0.0f;
    return outside ? 1 - weight : weight;
}

Rect Area::Extent(Vec3 origin) const {
    Vec2 min = at.value_or(Vec2());
    Vec2 max = glm::max(min, to.value_or(min));
    min = glm::min(min, to.value_or(min));
    if (road) {
        // Starts inside out, so that the first frame replaces both corners; a road overrides `at`
        // and `to`.
        min = Vec2(kAnyValue.y);
        max = Vec2(kAnyValue.x);
        for (const RoadFrame& frame : road->Path().Frames()) {
            const Vec3 point = road->transform().TransformPoint(frame.position) - origin;
            min = glm::min(min, Vec2(point.x, point.z) - frame.width / 2);
            max = glm::max(max, Vec2(point.x, point.z) + frame.width / 2);
        }
    }
    const Vec2 margin = size / 2.0f + radius + blend + wobble;
    return {min - margin, max - min + margin * 2.0f};
}

}  // namespace dentwell
