#pragma once

#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace dentwell {

/// A square grid of heights and a square map of paint over it. Points are (x, z) in metres from its smallest corner.
struct TerrainData {
    Vec2 size;
    /// Quads along each side. Each is split from its corner (column + 1, row) to its corner (column, row + 1).
    int resolution = 0;
    /// Above the terrain's object, row after row: columns run along x and rows along z, `resolution + 1` of each.
    std::vector<float> heights;

    std::vector<std::string> layerNames;
    /// Cells along each side of the paint map.
    int paintResolution = 0;
    /// For each cell, row after row, one weight for each layer. They add up to 1.
    std::vector<float> weights;

    Vec2 Spacing() const { return size / static_cast<float>(resolution); }
    float Height(int column, int row) const { return heights[row * (resolution + 1) + column]; }
    /// On the very triangles that are drawn. Beyond the edge, the edge's.
    float HeightAt(Vec2 point) const;
    Vec3 NormalAt(Vec2 point) const;

    int LayerCount() const { return static_cast<int>(layerNames.size()); }
    float Weight(int column, int row, int layer) const {
        return weights[(row * paintResolution + column) * LayerCount() + layer];
    }
    float WeightAt(Vec2 point, int layer) const;
};

}  // namespace dentwell
