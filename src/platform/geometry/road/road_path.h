#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry/road/road_layout.h"

namespace dentwell {

struct PieceCurve;
struct RoadJoint;

/// A place on the middle of a road's surface: z is the way ahead and y stands on the surface.
struct RoadFrame : Pose {
    float distance = 0;  // from the start
    float width = 0;
    float line = 0;  // the pieces' advice, blended
    int piece = 0;

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
};

/// The line of a road, in the road's own space. It runs on through gaps.
class RoadPath {
public:
    /// A piece as it has been laid: the sides of its rails and kerbs are never `Outer`.
    struct Stretch : RoadPiece {
        float start = 0;
        float end = 0;
    };

    RoadPath() = default;
    explicit RoadPath(const RoadLayout& layout);

    float Length() const { return frames.empty() ? 0 : frames.back().distance; }
    bool IsClosed() const { return closed; }
    std::span<const Stretch> Stretches() const { return stretches; }
    /// The stretch `step` places on, round the lap of a closed road; null beyond the end of an open one.
    const Stretch* Neighbour(int piece, int step) const;
    /// About two a metre.
    std::span<const RoadFrame> Frames() const { return frames; }

    /// Distances wrap on a closed road and are clamped on an open one.
    RoadFrame FrameAt(float distance) const;
    /// Reads "120", "40%", a mark, "start" or "end", or one of these with metres added: "jump - 20". Throws on others.
    float DistanceOf(std::string_view place) const;
    /// The frame nearest to an (x, z) point, seen from above.
    RoadFrame NearestOnMap(Vec2 point) const;

private:
    void Lay(const RoadPiece& piece, const PieceCurve& curve, const RoadJoint& start);
    void BlendNeighbours();
    float Blended(const RoadFrame& frame, float RoadPiece::*value, float (*give)(const Stretch&)) const;

    std::vector<Stretch> stretches;
    std::vector<RoadFrame> frames;
    std::vector<Vec2> landmarks;  // every few frames, on the map
    bool closed = false;
};

}  // namespace dentwell
