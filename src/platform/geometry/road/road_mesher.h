#pragma once

#include <functional>
#include <vector>

#include "platform/geometry/mesh.h"

namespace dentwell {

class RoadPath;
struct RoadStyle;

/// The triangles of a road, in its own space.
struct RoadMeshes {
    static constexpr int kBodySlot = 0;
    static constexpr int kAccentSlot = 1;
    static constexpr int kFirstSurfaceSlot = 2;

    Mesh look;
    /// To drive on: one for each surface of the style, much finer than the look wherever the road bends.
    std::vector<Mesh> decks;
    /// To hit: rails, sides, underside and supports.
    Mesh shell;

    /// `groundBelow` gives the height at which a support under that point ends.
    RoadMeshes(const RoadPath& path, const RoadStyle& style, const std::function<float(Vec3)>& groundBelow);
};

}  // namespace dentwell
