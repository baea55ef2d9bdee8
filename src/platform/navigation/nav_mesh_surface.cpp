/*
 * Keeps a list of the enabled surfaces and gives out the mesh of the one nearest to a point. A
 * mesh is built from the fixed physics triangles when first asked for, so enabling a surface costs
 * little and the first query pays.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/physics/physics.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<NavMeshSurface> kType;

using Surfaces = std::vector<NavMeshSurface*>;

}  // namespace

void NavMeshSurface::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Optional("layers", layers);
    fields.Optional("agentRadius", traveller.radius);
    fields.Optional("agentHeight", traveller.height);
    fields.Optional("stepHeight", traveller.stepHeight);
    fields.Optional("maxSlope", traveller.maxSlope);
}

void NavMeshSurface::OnLoaded() {
    if (std::min({size.x, size.y, size.z, traveller.radius}) <= 0)
        throw Error("size and agentRadius must be above zero");
}

void NavMeshSurface::OnEnable() { RunState<Surfaces>().push_back(this); }
// The list holds bare pointers, so a surface must leave it before it is destroyed.
void NavMeshSurface::OnDisable() { std::erase(RunState<Surfaces>(), this); }
// Only the position counts, so turning the object does not turn the region.
Bounds NavMeshSurface::Region() const { return {transform().Position() + center, size / 2.0f}; }

const NavMesh* NavMeshSurface::MeshNear(Vec3 point) {
    const Surfaces& surfaces = RunState<Surfaces>();
    if (surfaces.empty()) return nullptr;
    // Inside a box the distance is 0, and among equals the surface enabled first wins.
    NavMeshSurface& nearest = *std::ranges::min(surfaces, {}, [&](const NavMeshSurface* surface) {
        return Distance(surface->Region().ClosestPoint(point), point);
    });
    // Once built, the mesh is reused even if the surface moves.
    if (!nearest.mesh) {
        const Bounds region = nearest.Region();
        nearest.mesh =
            std::make_unique<NavMesh>(Physics::FixedTriangles(region, nearest.layers), region, nearest.traveller);
    }
    return nearest.mesh.get();
}

}  // namespace dentwell
