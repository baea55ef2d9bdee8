#pragma once

#include <optional>
#include <vector>

#include "platform/scene/transform.h"
#include "vehicle/drivers/ai_config.h"

namespace dentwell {
class SplineContainer;
}

namespace dentwell::Vorn {

struct WaypointData {
    /// Without one, the waypoint is the world's origin.
    Ref<Transform> Point;
    // How many metres a driver may leave the line to overtake.
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;  // m/s

    void Describe(Fields& fields);
};

/// Lays waypoints along a line, each with the speed at which its bend, and the bends after it, can be taken.
struct WaypointRecipe {
    Ref<SplineContainer> line;
    float spacing = 8;       // metres
    float overtakeZone = 3;  // metres to either side
    float cornering = 7;     // m/s²
    float braking = 4;       // m/s²

    void Describe(Fields& fields);
};

struct RoutePoint {
    Vec3 Position;
    Vec3 Direction;
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;
};

/// A route for bots: a smooth line through `Waypoints`, or through those that the recipe `along` lays.
class AIPath : public Component {
public:
    // Authored, under these names.
    bool LoopedPath = true;
    float MaxSpeedLimit = 150;  // m/s
    /// For drivers that have none of their own.
    Asset<BaseAIConfigAsset> AIConfigAsset;
    std::vector<WaypointData> Waypoints;

    void Describe(Fields& fields) override;

    /// The route that woke while no other existed.
    static Ref<AIPath> FirstPath();
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    /// 0 with fewer than two waypoints. A route without length cannot be followed or asked for points.
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    int PointsCount() const { return static_cast<int>(Waypoints.size()); }
    Ref<Transform> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }
    /// Distances wrap on a looped route and stop at the ends of an open one.
    RoutePoint GetRoutePoint(float distance) const;
    /// The same without its `Direction`.
    RoutePoint GetRoutePosition(float distance) const;

private:
    void Awake() override;
    void LayWaypoints(const WaypointRecipe& recipe);
    void LimitSpeeds(const WaypointRecipe& recipe);
    /// The waypoint that an index beyond either end stands for.
    int Wrapped(int waypoint) const;
    Vec3 PositionOf(int waypoint) const;
    void CachePositionsAndDistances();

    std::optional<WaypointRecipe> along;
    // A looped route has its first point once more at the end.
    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace dentwell::Vorn
