#pragma once

#include <span>
#include <vector>

#include "platform/core/maths.h"

namespace dentwell {

/// A smooth line through its points (centripetal Catmull-Rom), addressed by the distance along it.
/// Distances wrap on a closed line and are clamped on an open one.
class Spline {
public:
    struct Nearest {
        Vec3 point;
        float distance = 0;  // along the line
        float fraction = 0;  // of the line's length
    };

    Spline() = default;
    explicit Spline(std::vector<Vec3> through, bool loop = false);

    std::span<const Vec3> Points() const { return points; }
    bool IsClosed() const { return closed; }
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    Vec3 PointAt(float distance) const;
    Vec3 TangentAt(float distance) const;
    /// The index of the point before `distance` plus the share of the way to the next, for blending per-point data.
    float IndexAt(float distance) const;
    float DistanceOfPoint(int index) const;
    /// Tries `resolution` places between each two points, then narrows down on the best `passes` times.
    Nearest NearestTo(Vec3 point, int resolution = 8, int passes = 4) const;

private:
    int Segments() const;
    Vec3 Control(int index) const;
    Vec3 AtIndex(float index) const;
    float Wrapped(float distance) const;
    /// For each segment, the least squared distance from `point` to it or to either neighbour.
    std::vector<float> LeastGaps(Vec3 point) const;

    struct Bound {
        Vec3 centre;
        float radius = 0;
    };

    std::vector<Vec3> points;
    std::vector<float> lengths;  // from the start to each sample
    std::vector<Bound> bounds;   // a ball round each segment's curve
    bool closed = false;
};

}  // namespace dentwell
