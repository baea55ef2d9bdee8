/*
 * Reads heights, normals and paint weights at a point on the terrain, turning metres into grid
 * cells first.
 */
#include "platform/geometry/terrain_data.h"

namespace dentwell {
namespace {

// The far edge divides out to `cells` itself, so the clamp puts it in the last cell and `cell + 1`
// stays a valid corner.
glm::ivec2 CellAt(Vec2 inCells, int cells) { return glm::clamp(glm::ivec2(glm::floor(inCells)), 0, cells - 1); }

}  // namespace

float TerrainData::HeightAt(Vec2 point) const {
    const Vec2 inCells = glm::clamp(point, Vec2(0), size) / Spacing();
    const glm::ivec2 cell = CellAt(inCells, resolution);
    const Vec2 within = inCells - Vec2(cell);
    const float right = Height(cell.x + 1, cell.y);
    const float ahead = Height(cell.x, cell.y + 1);
    // This side of the diagonal holds the cell's own corner. Within (0.25, 0.5), the weights are
    // 0.25 for it, 0.25 for right and 0.5 for ahead.
    if (within.x + within.y <= 1) {
        return Height(cell.x, cell.y) * (1 - within.x - within.y) + right * within.x + ahead * within.y;
    }
    return Height(cell.x + 1, cell.y + 1) * (within.x + within.y - 1) + right * (1 - within.y) + ahead * (1 - within.x);
}

Vec3 TerrainData::NormalAt(Vec2 point) const {
    const Vec2 step = Spacing();
    const auto fall = [&](Vec2 offset) { return (HeightAt(point - offset) - HeightAt(point + offset)) / 2; };
    return Normalized(Vec3(fall({step.x, 0}) / step.x, 1, fall({0, step.y}) / step.y));
}

float TerrainData::WeightAt(Vec2 point, int layer) const {
    const glm::ivec2 cell = CellAt(point / size * static_cast<float>(paintResolution), paintResolution);
    return Weight(cell.x, cell.y, layer);
}

}  // namespace dentwell
