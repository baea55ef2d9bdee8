#pragma once

#include <optional>

#include "platform/content/asset.h"
#include "platform/geometry/road/road_path.h"
#include "platform/geometry/road/road_route.h"
#include "platform/scene/component.h"

namespace dentwell {

class Mesh;
class Terrain;
struct RoadStyle;

/// A road that draws itself and can be driven on, through objects below its own, which must not be scaled.
class Road : public Component {
public:
    void Describe(Fields& fields) override;

    /// In its object's space.
    const RoadPath& Path();
    // These are in the world.
    RoadFrame FrameAt(float distance);
    /// `place` as for `RoadPath::DistanceOf`.
    RoadFrame FrameAt(std::string_view place) { return FrameAt(Path().DistanceOf(place)); }
    /// Seen from above.
    RoadFrame NearestTo(Vec3 point);
    std::vector<RouteStep> Route(const RoutePace& pace = {});

private:
    void OnLoaded() override;
    RoadFrame InWorld(RoadFrame frame) const;
    float GroundBelow(Vec3 localPoint) const;
    void AddDecks(std::vector<Mesh> decks);

    RoadLayout layout;
    Asset<RoadStyle> style;
    Ref<Terrain> terrain;  // what the supports stand on
    float floor = 0;       // the world height at which they end without one
    std::optional<RoadPath> path;
};

/// `named` if there is one, else the road at or above `user`. Throws when there is none.
Road& RoadFor(const Entity& user, Ref<Road> named);

}  // namespace dentwell
