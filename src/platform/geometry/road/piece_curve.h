#pragma once

#include <functional>

#include "platform/geometry/road/road_layout.h"

namespace dentwell {

/// Where one piece of a road ends and the next begins.
struct RoadJoint {
    Vec3 position;
    float heading = 0;  // degrees
    float grade = 0;    // metres up for each metre on the map
};

/// The middle line of a piece, before it is banked.
struct PieceCurve {
    struct Spot {
        Vec3 position;
        Vec3 up = kUp;  // roughly
    };

    /// For 0..1 and a little beyond, as seen from the piece's start, heading along z.
    std::function<Spot(float)> at;
    float roughLength = 0;
    float turn = 0;  // degrees to the right, from start to end
    float endGrade = 0;

    /// `next` is the piece after it, if there is one: a line through points looks ahead.
    static PieceCurve Of(const RoadPiece& piece, const RoadJoint& start, const RoadPiece* next);
};

/// The heading and grade with which a smooth line passes `point`.
RoadJoint JointBetween(Vec3 before, Vec3 point, Vec3 after);

}  // namespace dentwell
