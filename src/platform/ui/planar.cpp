/*
 * Turns transforms into flat affine maps and builds the outlines and clip shapes that are used
 * with them. Outlines run anticlockwise, and `ConvexOf` relies on that to tell which side of an
 * edge is inside. A rounded shape goes from `CornersOf` through `RoundedOutline` to `ConvexOf`,
 * which yields half-planes that a point must satisfy together. Nothing here holds state.
 */
#include "platform/ui/planar.h"

#include "platform/scene/transform.h"

namespace dentwell {
namespace {

constexpr float kLeastArea = 1e-8f;
constexpr float kArcError = 0.15f;  // units that a corner's chords may stray from it

Vec2 Clockwise(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

// The depth is dropped, so an object turned 60 degrees about its upright axis gets an `x` of half
// the length.
Affine Affine::Of(const Transform& transform, const Transform* space) {
    const Vec3 right = transform.TransformVector(kRight);
    const Vec3 up = transform.TransformVector(kUp);
    if (!space) return {transform.Position(), right, up};
    return {space->InverseTransformPoint(transform.Position()), space->InverseTransformVector(right),
            space->InverseTransformVector(up)};
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner origin is a point and takes the whole map; the axes are directions and must not
    // gain this origin.
    return {(*this)(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
}

std::optional<Vec2> Affine::Undo(Vec2 point) const {
    const float determinant = Determinant();
    if (std::abs(determinant) < kLeastArea) return std::nullopt;
    const Vec2 away = point - origin;
    return Vec2(away.x * y.y - away.y * y.x, away.y * x.x - away.x * x.y) / determinant;
}

Rect Affine::BoxRound(const Rect& rect) const {
    const Vec2 size = glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y);
    return {(*this)(rect.Center()) - size * 0.5f, size};
}

Convex ConvexOf(std::span<const Vec2> outline, const Affine& place) {
    // A mirroring map turns the outline clockwise, which would point the normals outwards but for
    // this sign.
    const float winding = Sign(place.Determinant());
    Convex inside;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = place(outline[i]);
        const Vec2 along = place(outline[(i + 1) % outline.size()]) - from;
        if (Length(along) > 1e-3f) inside.push_back(HalfPlane::Through(from, Vec2(-along.y, along.x) * winding));
    }
    // `Depth` is -1 everywhere for this plane, whereas an empty list would let every point in.
    if (inside.size() < 3) return {{Vec2(), 1}};  // it has no area, so nothing is inside
    return inside;
}

std::vector<Convex> Sector(Vec2 centre, float start, float sweep) {
    const float first = std::min(start, start + sweep);
    // A slice over 180 degrees is not convex, so it is halved: 270 from 0 becomes 0 to 135 and 135
    // to 270.
    const int pieces = std::abs(sweep) > 180 ? 2 : 1;
    const float each = std::abs(sweep) / static_cast<float>(pieces);
    std::vector<Convex> sector;
    for (int i = 0; i < pieces; ++i) {
        const float from = first + each * static_cast<float>(i);
        sector.push_back({HalfPlane::Through(centre, Clockwise(from + 90)),
                          HalfPlane::Through(centre, -Clockwise(from + each + 90))});
    }
    return sector;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2(max.x, rect.min.y), max, Vec2(rect.min.x, max.y)};
}

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    radius = Clamp(radius, 0, std::max(0.0f, ShorterSide(rect.size) / 2));
    // A chord over an angle a strays from its arc by about radius * a * a / 8. Solved for the
    // number of chords in a quarter turn, a radius of 30 gives 7.85, so 8.
    const int steps = CeilToInt(kPi / 4 * std::sqrt(radius / (2 * kArcError)));
    std::vector<Vec2> outline;
    float angle = 270;
    // The corners come anticlockwise from the bottom left, so the first arc runs from left to down
    // and the next ones each start 90 degrees less.
    for (const Vec2 centre : CornersOf(Inflated(rect, Vec2(-radius)))) {
        for (int i = 0; i <= steps; ++i) {
            const float turn = 90 * static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
            outline.push_back(centre + Clockwise(angle - turn) * radius);
        }
        angle -= 90;
    }
    return outline;
}

std::array<Rect, 9> NineSlices(const Rect& rect, Vec2 low, Vec2 high) {
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low, rect.Max() - high, rect.Max()};
    std::array<Rect, 9> slices;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const Vec2 min(cuts[i % 3].x, cuts[i / 3].y);
        slices[i] = {min, Vec2(cuts[i % 3 + 1].x, cuts[i / 3 + 1].y) - min};
    }
    return slices;
}

Rect Inflated(const Rect& rect, Vec2 by) { return {rect.min - by, rect.size + by * 2.0f}; }

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

}  // namespace dentwell
