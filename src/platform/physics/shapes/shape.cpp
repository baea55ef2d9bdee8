#include "platform/physics/shapes/shape.h"

#include <unordered_map>

#include "platform/core/run_state.h"
#include "platform/core/workers.h"
#include "platform/geometry/mesh.h"

namespace dentwell::physics {
namespace {

constexpr int kSpiralDirections = 54;
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kThinnestHull = 0.002f;  // m
/// In the hull's own space, where it spans about -1..1.
constexpr float kFlatHull = 0.01f;
/// Fewer triangles are sooner put in order than the helpers are woken.
constexpr int kTrianglesWorthAThread = 2000;

/// Squeezed into about -1..1, so that boxes and hulls are scaled, rounded and shrunk alike.
struct Hull {
    Polytope polytope;
    Vec3 center;
    Vec3 halfSize;
};

template <class T>
class ByMeshVersion {
public:
    template <class Make>
    std::shared_ptr<const T> Get(const Mesh& mesh, Make make) {
        if (mesh.Version() == 0) return make(mesh);
        if (auto known = made[mesh.Version()].lock()) return known;
        std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
        std::shared_ptr<const T> fresh = make(mesh);
        made[mesh.Version()] = fresh;
        return fresh;
    }

    bool Has(const Mesh& mesh) const {
        const auto found = made.find(mesh.Version());
        return found != made.end() && !found->second.expired();
    }
    void Add(const Mesh& mesh, const std::shared_ptr<const T>& shared) { made[mesh.Version()] = shared; }

private:
    std::unordered_map<std::uint64_t, std::weak_ptr<const T>> made;
};

/// Toward a cube's faces, edges and corners, and evenly over the rest of the sphere.
std::vector<Vec3> ProbeDirections() {
    std::vector<Vec3> directions;
    directions.reserve(27);
    for (int i = 0; i < 27; ++i) directions.emplace_back(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
    std::erase(directions, Vec3());
    for (int i = 0; i < kSpiralDirections; ++i) {
        const float height = 1 - static_cast<float>(2 * i + 1) / kSpiralDirections;
        const float turn = kGoldenAngle * static_cast<float>(i), across = std::sqrt(1 - Square(height));
        directions.emplace_back(across * std::cos(turn), height, across * std::sin(turn));
    }
    return directions;
}

/// A few dozen of the points, which keeps both a dent's new hull and every later contact cheap.
std::vector<Vec3> Outermost(std::span<const Vec3> points, Vec3 halfSize) {
    static const std::vector<Vec3> directions = ProbeDirections();
    if (points.size() <= directions.size()) return {points.begin(), points.end()};
    const Convex cloud{.corners = points};
    std::vector<Vec3> outermost;
    for (const Vec3& direction : directions) {
        const Vec3 point = cloud.Reach(direction / halfSize);
        if (std::ranges::find(outermost, point) == outermost.end()) outermost.push_back(point);
    }
    return outermost;
}

std::shared_ptr<const Hull> MakeHull(const Mesh& mesh) {
    Hull hull{.halfSize = glm::max(mesh.LocalBounds().extents, kThinnestHull)};
    std::vector<Vec3> points = Outermost(mesh.positions, hull.halfSize);
    for (const Vec3& point : points) hull.center += point / static_cast<float>(points.size());
    for (Vec3& point : points) point = (point - hull.center) / hull.halfSize;
    hull.polytope = Polytope::Around(points);
    if (hull.polytope.faces.size() < 4 || hull.polytope.innerRadius < kFlatHull) {
        // A sheet has no inside, so it is given one.
        std::vector<Vec3> thickened;
        for (const Vec3& point : points) {
            for (const Vec3& corner : Polytope::Cube().corners) thickened.push_back(point + corner * kFlatHull);
        }
        hull.polytope = Polytope::Around(thickened);
    }
    return std::make_shared<Hull>(std::move(hull));
}

}  // namespace

Shape Shape::HullOf(const Asset<Mesh>& mesh, Vec3 scale) {
    if (!mesh || mesh->positions.empty()) return {.source = mesh};
    const auto hull = RunState<ByMeshVersion<Hull>>().Get(*mesh, &MakeHull);
    const Convex convex = Convex::Solid(hull->polytope, hull->center * scale, hull->halfSize * scale);
    return {.convex = convex, .hull = hull, .source = mesh};
}

std::vector<std::shared_ptr<const TriangleSet>> Shape::PrepareTriangles(std::span<const Asset<Mesh>> meshes) {
    auto& known = RunState<ByMeshVersion<TriangleSet>>();
    std::vector<const Mesh*> wanted;
    std::size_t triangles = 0;
    for (const Asset<Mesh>& mesh : meshes) {
        if (mesh && mesh->Version() != 0 && mesh->TriangleCount() > 0 && !known.Has(*mesh) &&
            std::ranges::find(wanted, mesh.Get()) == wanted.end()) {
            wanted.push_back(mesh.Get());
            triangles += static_cast<std::size_t>(mesh->TriangleCount());
        }
    }
    // Small meshes share a thread; the largest go first, so that the threads finish together.
    std::ranges::stable_sort(wanted, std::greater{}, &Mesh::TriangleCount);
    std::vector<std::shared_ptr<const TriangleSet>> built(wanted.size());
    if (wanted.size() < 2 || triangles < 2 * kTrianglesWorthAThread) return built;  // each is built where it is needed
    Workers::ForLoads().ForEach(wanted.size(), [&](std::size_t i) { built[i] = TriangleSet::Of(*wanted[i]); });
    for (std::size_t i = 0; i < wanted.size(); ++i) known.Add(*wanted[i], built[i]);
    return built;
}

Shape Shape::TrianglesOf(const Asset<Mesh>& mesh, Vec3 scale) {
    if (!mesh || mesh->TriangleCount() == 0 || Smallest(glm::abs(scale)) == 0) return {.source = mesh};
    const auto make = [](const Mesh& source) { return TriangleSet::Of(source); };
    return {
        .triangles = RunState<ByMeshVersion<TriangleSet>>().Get(*mesh, make), .triangleScale = scale, .source = mesh};
}

}  // namespace dentwell::physics
