#pragma once

#include <optional>

#include "platform/core/maths.h"
#include "platform/core/ref.h"

namespace dentwell {

class Fields;
class Road;

/// A region of the map: a point, a line, a rectangle or a road, and all within `radius` of it.
/// Its points are (x, z) from the object that owns it; `origin` is where that stands in the world.
struct Area {
    std::optional<Vec2> at;
    std::optional<Vec2> to;  // makes a line from `at`
    Vec2 size;
    Ref<Road> road;
    float radius = 0;
    float blend = 0;   // metres beyond its edge over which it fades
    float wobble = 0;  // metres by which its edge wanders
    bool outside = false;

    void Describe(Fields& fields);

    /// One that says nothing about where it is covers everything.
    bool IsEverywhere() const { return !at && !to && !road && size == Vec2() && radius == 0 && blend == 0; }
    /// 1 within it, falling to 0 over the blend.
    float Weight(Vec2 point, Vec3 origin) const;
    float WeightAtDistance(float fromCore, Vec2 point) const;
    /// Holds it, blend and all; meaningless when it is `outside` or everywhere.
    Rect Extent(Vec3 origin) const;
};

/// The `[min, max]` of a filter that lets everything pass.
inline constexpr Vec2 kAnyValue{-1e9f, 1e9f};

}  // namespace dentwell
