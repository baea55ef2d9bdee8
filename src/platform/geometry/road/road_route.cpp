#include "platform/geometry/road/road_route.h"

#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/geometry/road/road_path.h"

namespace dentwell {
namespace {

constexpr float kFallAcceleration = 9.81f;  // m/s²
constexpr float kLandingMargin = 10;        // metres beyond a gap
constexpr float kSlowestBend = 6;           // m/s

float SpeedThroughBend(const RoadPath& path, const RoadFrame& frame, const RoutePace& pace) {
    constexpr float kReach = 2;  // metres
    const Vec3 bend =
        (path.FrameAt(frame.distance + kReach).Forward() - path.FrameAt(frame.distance - kReach).Forward()) /
        (2 * kReach);
    const float sideways = Dot(bend, frame.Right());
    // Each side of "the pull sideways is at most grip times the load", sorted by what grows with the speed squared.
    const float demand = std::abs(sideways) - pace.grip * Dot(bend, frame.Up());
    const float supply = kFallAcceleration * (pace.grip * frame.Up().y - Sign(sideways) * frame.Right().y);
    if (demand <= 0 || supply <= 0) return pace.topSpeed;
    return Clamp(std::sqrt(supply / demand), kSlowestBend, pace.topSpeed);
}

float SpeedOverGap(const RoadPath& path, const RoadPath::Stretch& gap, const RoutePace& pace) {
    if (gap.speed) return *gap.speed;
    const RoadFrame lip = path.FrameAt(gap.start);
    const Vec3 flight = path.FrameAt(gap.end + kLandingMargin).position - lip.position;
    const float across = Length(Vec2(flight.x, flight.z));
    const float level = std::sqrt(1 - Square(lip.Forward().y));
    const float fall = across * lip.Forward().y / level - flight.y;
    return fall > 0 ? across / level * std::sqrt(kFallAcceleration / (2 * fall)) : pace.topSpeed;
}

/// The gap that a car here is flying over or about to take off for, if any.
const RoadPath::Stretch* JumpAt(const RoadPath& path, const RoadFrame& frame) {
    for (const int step : {0, 1}) {
        const RoadPath::Stretch* stretch = path.Neighbour(frame.piece, step);
        if (stretch && stretch->kind == PieceKind::Gap) return stretch;
    }
    return nullptr;
}

float SpeedAt(const RoadPath& path, const RoadFrame& frame, const RoutePace& pace) {
    const RoadPath::Stretch& stretch = path.Stretches()[frame.piece];
    if (stretch.speed) return *stretch.speed;
    if (const RoadPath::Stretch* gap = JumpAt(path, frame)) return SpeedOverGap(path, *gap, pace);
    return stretch.IsStunt() ? pace.topSpeed : SpeedThroughBend(path, frame, pace);
}

}  // namespace

void RoutePace::Describe(Fields& fields) {
    fields.Optional("spacing", spacing);
    fields.Optional("topSpeed", topSpeed);
    fields.Optional("grip", grip);
    fields.Optional("braking", braking);
}

std::vector<RouteStep> PlanRoute(const RoadPath& path, const RoutePace& pace) {
    if (pace.spacing <= 0) throw Error("a route's spacing must be above 0");
    const int spans = std::max(2, RoundToInt(path.Length() / pace.spacing));
    const float spacing = path.Length() / static_cast<float>(spans);
    std::vector<RouteStep> route;
    std::vector<bool> jumping;  // braking for what comes after a jump would end it short
    for (int i = 0; i < spans + (path.IsClosed() ? 0 : 1); ++i) {
        const RoadFrame frame = path.FrameAt(static_cast<float>(i) * spacing);
        route.push_back({frame.ToWorld(kRight * frame.line), SpeedAt(path, frame, pace)});
        jumping.push_back(JumpAt(path, frame) != nullptr);
    }
    // Backwards, and twice round a lap so that its end brakes for its first bend.
    const int count = static_cast<int>(route.size());
    for (int i = path.IsClosed() ? 2 * count : count - 1; i > 0; --i) {
        if (jumping[(i - 1) % count]) continue;
        float& speed = route[(i - 1) % count].speed;
        speed = std::min(speed, std::sqrt(Square(route[i % count].speed) + 2 * pace.braking * spacing));
    }
    return route;
}

}  // namespace dentwell
