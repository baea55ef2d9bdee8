/*
 * Keeps a mesh's triangles in a Bullet bounding box tree, so that a box or a line finds its
 * candidates without visiting them all, and tests single triangles against points and rays. The
 * searches append corners only, in the mesh's own space. Covers and Raycast also read the normal,
 * so a found triangle needs one before either is called.
 */
#include "platform/physics/shapes/triangles.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/geometry/mesh.h"
#include "platform/physics/shapes/bullet_maths.h"

namespace dentwell::physics {
namespace {

/// Rays hit a little beyond a triangle's edges, so that none slips through a seam.
constexpr float kSeamSlack = 0.001f;  // m

class MeshTriangles final : public TriangleSet {
public:
    // The mesh needs at least one position, since the bounds start from the first. Joining the
    // slots puts the corners of triangle n at indices 3n to 3n + 2, which is where processNode
    // looks.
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
        // Quantized boxes are rounded outward, so a search may also report triangles just outside
        // its region. Bullet reads the source only during the build, so it can be a local.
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

}  // namespace

bool Triangle::Covers(Vec3 point, float slack) const {
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        const float inside = Dot(Cross(edge, point - corners[i]), normal);
        // With a unit normal, `inside` is the distance from the edge's line times the edge's
        // length, and comparing squares saves a root. For a 2 m edge and 0.001 slack, a point
        // 0.0005 outside gives 0.000001 against 0.000004 and still counts.
        if (inside < 0 && Square(inside) > Square(slack) * SqrLength(edge)) return false;
    }
    return true;
}

std::optional<SurfaceHit> Triangle::Raycast(const Ray& ray, float maxDistance) const {
    const float descent = -Dot(ray.direction, normal);
    if (descent == 0) return {};
    // Height and descent change sign together, so both sides work: from 2 m below and heading
    // straight up, -2 / -1 gives 2, and the normal is flipped to face down.
    const float distance = Dot(ray.origin - corners[0], normal) / descent;
    if (distance < 0 || distance > maxDistance || !Covers(ray.At(distance), kSeamSlack)) return {};
    return SurfaceHit{distance, normal * Sign(descent)};
}

std::shared_ptr<const TriangleSet> TriangleSet::Of(const Mesh& mesh) { return std::make_shared<MeshTriangles>(mesh); }

}  // namespace dentwell::physics
