/*
 * Turns waypoints, either authored or laid along a spline by a recipe, into a smooth route that
 * can be asked for a point at a distance from its start. On waking, a path fills its waypoints if
 * it has none, limits their speeds and then caches positions with running distances. Queries
 * search that cache and interpolate between two neighbours. Since the cache is built once, moving
 * a waypoint later does not bend the route, while zones and speed limits are read from the
 * waypoints at each query.
 */
#include "vehicle/drivers/ai_path.h"

#include "platform/geometry/spline_container.h"
#include "platform/prelude.h"

namespace dentwell::Vorn {
namespace {

const Registered<AIPath> kTypes;

// The direction of travel is taken from a second sample this much further along.
constexpr float kDirectionStep = 0.1f;  // metres

struct LivePaths {
    std::vector<Ref<AIPath>> all;
    Ref<AIPath> first;
};

/// Of the bend at `b`, seen from above, per metre.
float Curvature(Vec3 a, Vec3 b, Vec3 c) {
    // Turning angle in radians over the mean length of the two legs. With 8 m legs and a turn of
    // 30 degrees this is 0.524 / 8 = 0.065 per metre, a radius of about 15 m. Coinciding points
    // count as straight.
    const float length = (Distance(a, b) + Distance(b, c)) / 2;
    const float turn = Angle(ProjectOnPlane(b - a, kUp), ProjectOnPlane(c - b, kUp)) * kDegToRad;
    return length > 0 ? turn / length : 0;
}

}  // namespace

void WaypointData::Describe(Fields& fields) {
    fields.Optional("Point", Point);
    fields.Optional("OvertakeZoneLeft", OvertakeZoneLeft);
    fields.Optional("OvertakeZoneRight", OvertakeZoneRight);
    fields.Optional("SpeedLimit", SpeedLimit);
}

void WaypointRecipe::Describe(Fields& fields) {
    fields.Required("line", line);
    fields.Optional("spacing", spacing);
    fields.Optional("overtakeZone", overtakeZone);
    fields.Optional("cornering", cornering);
    fields.Optional("braking", braking);
}

void AIPath::Describe(Fields& fields) {
    fields.Optional("LoopedPath", LoopedPath);
    fields.Optional("MaxSpeedLimit", MaxSpeedLimit);
    fields.Optional("AIConfigAsset", AIConfigAsset);
    fields.Optional("Waypoints", Waypoints);
    fields.Optional("along", along);
}

Ref<AIPath> AIPath::FirstPath() { return RunState<LivePaths>().first; }

void AIPath::Awake() {
    auto& paths = RunState<LivePaths>();
    // Empty references must go before the test below, or a path that no longer exists would keep a
    // new one from becoming the first.
    std::erase_if(paths.all, [](const Ref<AIPath>& path) { return !path; });
    if (paths.all.empty()) paths.first = this;
    paths.all.emplace_back(this);

    // Authored waypoints win over the recipe. Laying comes before limiting, which reads the
    // positions and starting limits of the laid points.
    if (along && Waypoints.empty()) {
        LayWaypoints(*along);
        LimitSpeeds(*along);
    }
    // With fewer points the cache stays empty, which is what makes Length() return 0.
    if (PointsCount() > 1) CachePositionsAndDistances();
    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
}

void AIPath::LayWaypoints(const WaypointRecipe& recipe) {
    const Spline& line = recipe.line->GetSpline();
    LoopedPath = line.IsClosed();
    // Rounding to whole segments spreads the points evenly: 90 m at a spacing of 8 gives 11
    // segments of about 8.2 m.
    const int segments = std::max(3, RoundToInt(line.Length() / std::max(recipe.spacing, 1.0f)));
    // An open line needs one more point for its far end; on a closed one that point would repeat
    // the first.
    for (int i = 0; i < segments + (LoopedPath ? 0 : 1); ++i) {
        const float distance = line.Length() * static_cast<float>(i) / static_cast<float>(segments);
        Transform& point = GameObject::Create("Waypoint", transform())->transform();
        point.SetPosition(recipe.line->transform().TransformPoint(line.PointAt(distance)));
        // Starts at the highest limit, because LimitSpeeds only ever lowers it.
        Waypoints.push_back({point, recipe.overtakeZone, recipe.overtakeZone, MaxSpeedLimit});
    }
}

void AIPath::LimitSpeeds(const WaypointRecipe& recipe) {
    const int count = PointsCount();
    // Backwards, since a bend limits the road before it; twice, since it may lie just beyond the start.
    for (int step = 2 * count - 1; step >= 0; --step) {
        const int i = step % count;
        const Vec3 here = PositionOf(i);
        const Vec3 next = PositionOf(Wrapped(i + 1));
        const float curvature = Curvature(PositionOf(Wrapped(i - 1)), here, next);
        const float nextLimit = Waypoints[Wrapped(i + 1)].SpeedLimit;
        // The highest speed from which braking still reaches the next limit: with 10 m/s allowed 8
        // m further on and braking at 4, sqrt(100 + 64) = 12.8 m/s. The last point of an open
        // route is its own successor, so this leaves its limit alone.
        float limit = std::sqrt(Square(nextLimit) + 2 * recipe.braking * Distance(here, next));
        // Sideways acceleration is speed squared times curvature, so 7 m/s² at a curvature of
        // 0.065 allows about 10.4 m/s.
        if (curvature > 0) limit = std::min(limit, std::sqrt(recipe.cornering / curvature));
        Waypoints[i].SpeedLimit = std::min(Waypoints[i].SpeedLimit, limit);
    }
}

int AIPath::Wrapped(int waypoint) const {
    const int count = PointsCount();
    // Adding the count once makes -1 the last waypoint; indexes below -count would stay negative.
    return LoopedPath ? (waypoint + count) % count : std::clamp(waypoint, 0, count - 1);
}

Vec3 AIPath::PositionOf(int waypoint) const {
    const Ref<Transform>& point = Waypoints[waypoint].Point;
    return point ? point->Position() : Vec3();
}

void AIPath::CachePositionsAndDistances() {
    for (int i = 0; i < PointsCount() + (LoopedPath ? 1 : 0); ++i) {
        const Vec3 position = PositionOf(i % PointsCount());
        // Distances add up straight legs, not the curve between them. A looped square with 10 m
        // sides gives 0, 10, 20, 30, 40.
        distances.push_back(i == 0 ? 0 : distances.back() + Distance(points.back(), position));
        points.push_back(position);
    }
}

Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape its tangents.
    const Vec3 linear = p2 - p0;
    const Vec3 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cubic = 3.0f * (p1 - p2) + p3 - p0;
    return p1 + 0.5f * t * (linear + t * (quadratic + t * cubic));
}

RoutePoint AIPath::GetRoutePosition(float distance) const {
    if (Length() <= 0) throw Error("The route {} has no length", Path());
    const float d = LoopedPath ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
    // With distances 0, 10, 20, 30, 40 and d = 25, the first greater entry is 30, so after is 3
    // and t is 0.5. Leaving the last entry out of the search keeps after within the cache when d
    // equals the full length.
    const int after = static_cast<int>(std::upper_bound(distances.begin(), distances.end() - 1, d) - distances.begin());
    const float t = InverseLerp(distances[after - 1], distances[after], d);

    const WaypointData& from = Waypoints[after - 1];
    // On the closing leg of a loop, after equals the waypoint count: the cached points have an
    // entry there, the waypoints do not.
    const WaypointData& to = Waypoints[Wrapped(after)];
    return {
        .Position =
            CatmullRom(points[Wrapped(after - 2)], points[after - 1], points[after], points[Wrapped(after + 1)], t),
        .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, t),
        .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, t),
        .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, t),
    };
}

RoutePoint AIPath::GetRoutePoint(float distance) const {
    RoutePoint point = GetRoutePosition(distance);
    point.Direction = Normalized(GetRoutePosition(distance + kDirectionStep).Position - point.Position);
    return point;
}

}  // namespace dentwell::Vorn
