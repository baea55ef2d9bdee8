#pragma once

#include <optional>

#include "platform/geometry/road/road_route.h"
#include "platform/scene/component.h"

namespace dentwell {

class Road;

/// One way to drive a level, as its author would show it. The playtest tool follows it; the game itself does not.
class DemonstrationRoute : public Component {
public:
    /// What is driven without being teleported, with a step about every metre.
    using Run = std::vector<RouteStep>;

    /// At a place on the road, be `x` metres right of the road's own line.
    struct Swerve {
        std::string at;
        float x = 0;
        void Describe(Fields& fields);
    };

    /// A stretch of a road, or a line through points. A straight line joins it to the leg before.
    struct Leg {
        Ref<Road> road;
        std::string from = "start";
        std::string until = "end";
        RoutePace pace;
        std::vector<Swerve> swerves;  // in order
        std::vector<Vec3> points;     // in the route's object's space
        std::optional<float> speed;   // m/s, in place of what the road advises
        bool afterPortal = false;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// In the world. Each but the last ends in a portal.
    std::vector<Run> Runs() const;

private:
    void OnLoaded() override { Runs(); }

    std::vector<Leg> legs;
};

}  // namespace dentwell
