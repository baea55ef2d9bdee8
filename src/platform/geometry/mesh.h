#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"

namespace dentwell {

/// Triangles to draw or collide with. A front face's normal is `Cross(b - a, c - a)`: clockwise, seen from outside.
/// A generator is a registered subclass that fills the arrays in `OnLoaded`: `mesh: {Box: {size: [2, 1, 4]}}`.
class Mesh : public Resource {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;      // empty, or one for each position
    std::vector<Color> colors;  // likewise; they multiply the material's colour
    /// Three indices a triangle, one list for each material slot.
    std::vector<std::vector<std::uint32_t>> slots;

    /// Call after writing the arrays: takes the bounds anew, and tells renderers and colliders to look again.
    void MarkChanged();
    /// Gives back the room that the arrays grew into and do not fill: for a mesh that is done, as it is kept for long.
    void FreeSpareRoom();
    /// Smooth across shared vertices; an edge is sharp where its vertices are doubled.
    void RecalculateNormals();

    const Bounds& LocalBounds() const { return bounds; }
    /// Unique to this shape: no other mesh has it, unless it is a copy that has not changed since.
    std::uint64_t Version() const { return version; }
    int TriangleCount() const;

private:
    Bounds bounds;
    std::uint64_t version = 0;
};

}  // namespace dentwell
