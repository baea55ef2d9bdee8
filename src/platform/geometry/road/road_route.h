#pragma once

#include <vector>

#include "platform/core/maths.h"

namespace dentwell {

class Fields;
class RoadPath;

/// How boldly a route is to be driven.
struct RoutePace {
    float spacing = 5;    // metres between points
    float topSpeed = 35;  // m/s
    float grip = 0.7f;    // the sideways force that the tyres are asked for, as a share of their load
    float braking = 5;    // m/s²

    void Describe(Fields& fields);
};

struct RouteStep {
    Vec3 position;
    float speed = 0;  // m/s
};

/// A way to drive a road from start to end: slow enough for its bends and crests, at each jump as fast as lands it,
/// and with the `speed` and `line` of the pieces that advise them.
std::vector<RouteStep> PlanRoute(const RoadPath& path, const RoutePace& pace);

}  // namespace dentwell
