/*
 * Keeps what follows from a mesh's arrays: its bounds, version, normals and triangle count.
 */
#include "platform/geometry/mesh.h"

#include "platform/core/run_state.h"

namespace dentwell {
namespace {

struct Versions {
    std::uint64_t last = 0;
};

}  // namespace

void Mesh::MarkChanged() {
    // Starting from a real position keeps the origin out of the bounds; an empty mesh gets a point
    // there.
    Vec3 min = positions.empty() ? Vec3() : positions.front(), max = min;
    for (const Vec3 position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    bounds = Bounds::Between(min, max);
    // Counts up before it is taken, so 0 stays with meshes never marked.
    version = ++RunState<Versions>().last;
}

void Mesh::FreeSpareRoom() {
    positions.shrink_to_fit();
    normals.shrink_to_fit();
    uvs.shrink_to_fit();
    colors.shrink_to_fit();
    for (std::vector<std::uint32_t>& slot : slots) slot.shrink_to_fit();
    slots.shrink_to_fit();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3());
    for (const auto& indices : slots) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 corner = positions[indices[i]];
            // As long as twice the triangle's area, so large triangles weigh more in the sum.
            const Vec3 weighted = Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
            for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += weighted;
        }
    }
    // Vertices without triangles, or whose sum cancels out, would otherwise divide by zero.
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& slot : slots) indices += slot.size();
    return static_cast<int>(indices / 3);
}

}  // namespace dentwell
