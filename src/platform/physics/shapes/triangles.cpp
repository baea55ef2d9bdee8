#include "platform/physics/shapes/triangles.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/geometry/mesh.h"
#include "platform/geometry/terrain_data.h"
#include "platform/physics/shapes/bullet_maths.h"

namespace dentwell::physics {
namespace {

/// Rays hit a little beyond a triangle's edges, so that none slips through a seam.
constexpr float kSeamSlack = 0.001f;  // m

class MeshTriangles final : public TriangleSet {
public:
    explicit MeshTriangles(const Mesh& mesh) : positions(mesh.positions) {
        for (const auto& slot : mesh.slots) indices.insert(indices.end(), slot.begin(), slot.end());
        Vec3 low = positions.front(), high = low;
        for (const Vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        bounds = Bounds::Between(low, high);
        btTriangleIndexVertexArray source(mesh.TriangleCount(), indices.data(), 3 * sizeof(int),
                                          static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3));
        tree.build(&source, true, ToBullet(low), ToBullet(high));
    }

    void Within(const Bounds& region, std::vector<Triangle>& found) const override {
        Collector collector(*this, found);
        tree.reportAabbOverlappingNodex(&collector, ToBullet(region.Min()), ToBullet(region.Max()));
    }

    void Along(Vec3 from, Vec3 to, std::vector<Triangle>& found) const override {
        Collector collector(*this, found);
        tree.reportRayOverlappingNodex(&collector, ToBullet(from), ToBullet(to));
    }

private:
    struct Collector final : btNodeOverlapCallback {
        Collector(const MeshTriangles& searched, std::vector<Triangle>& list) : mesh(searched), found(list) {}

        void processNode(int /*part*/, int triangle) override {
            const int* corner = &mesh.indices[3 * static_cast<std::size_t>(triangle)];
            found.push_back({{mesh.positions[corner[0]], mesh.positions[corner[1]], mesh.positions[corner[2]]}});
        }

        const MeshTriangles& mesh;
        std::vector<Triangle>& found;
    };

    std::vector<Vec3> positions;
    std::vector<int> indices;
    btOptimizedBvh tree;
};

/// The grid is its own index, so it costs nothing to load.
class TerrainTriangles final : public TriangleSet {
public:
    explicit TerrainTriangles(const TerrainData& terrain)
        : heights(terrain.heights), spacing(terrain.Spacing()), cells(terrain.resolution) {
        const auto [lowest, highest] = std::ranges::minmax(heights);
        bounds = Bounds::Between({0, lowest, 0}, {terrain.size.x, highest, terrain.size.y});
    }

    void Within(const Bounds& region, std::vector<Triangle>& found) const override {
        const Vec3 low = region.Min(), high = region.Max();
        const int firstColumn = Cell(low.x / spacing.x), lastColumn = Cell(high.x / spacing.x);
        for (int row = Cell(low.z / spacing.y), lastRow = Cell(high.z / spacing.y); row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const Vec3 a = Point(column, row), b = Point(column + 1, row);
                const Vec3 c = Point(column, row + 1), d = Point(column + 1, row + 1);
                const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
                if (top < low.y || bottom > high.y) continue;
                found.push_back({{a, c, b}});
                found.push_back({{b, c, d}});
            }
        }
    }

    void Along(Vec3 from, Vec3 to, std::vector<Triangle>& found) const override {
        const int pieces = 1 + FloorToInt(Distance(from, to) / (2 * std::max(spacing.x, spacing.y)));
        const Vec3 stride = (to - from) / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            const Bounds piece = Swept({from + stride * static_cast<float>(i), Vec3(kSeamSlack)}, stride);
            if (Overlap(piece, bounds)) Within(piece, found);
        }
    }

private:
    int Cell(float coordinate) const { return static_cast<int>(Clamp(coordinate, 0, static_cast<float>(cells - 1))); }
    Vec3 Point(int column, int row) const {
        return {static_cast<float>(column) * spacing.x, heights[row * (cells + 1) + column],
                static_cast<float>(row) * spacing.y};
    }

    std::vector<float> heights;
    Vec2 spacing;
    int cells;
};

}  // namespace

bool Triangle::Covers(Vec3 point, float slack) const {
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        const float inside = Dot(Cross(edge, point - corners[i]), normal);
        if (inside < 0 && Square(inside) > Square(slack) * SqrLength(edge)) return false;
    }
    return true;
}

std::optional<SurfaceHit> Triangle::Raycast(const Ray& ray, float maxDistance) const {
    const float descent = -Dot(ray.direction, normal);
    if (descent == 0) return {};
    const float distance = Dot(ray.origin - corners[0], normal) / descent;
    if (distance < 0 || distance > maxDistance || !Covers(ray.At(distance), kSeamSlack)) return {};
    return SurfaceHit{distance, normal * Sign(descent)};
}

std::shared_ptr<const TriangleSet> TriangleSet::Of(const Mesh& mesh) { return std::make_shared<MeshTriangles>(mesh); }

std::shared_ptr<const TriangleSet> TriangleSet::Of(const TerrainData& terrain) {
    return std::make_shared<TerrainTriangles>(terrain);
}

}  // namespace dentwell::physics
