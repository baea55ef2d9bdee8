/*
 * Builds a walkable mesh from triangles with Recast and searches it for paths with Detour. A
 * Builder lives only during construction: it passes the triangles through its stages and hands
 * over one finished tile. The mesh and its query then stay together in Polygons, which snaps
 * points to the mesh before a search starts. FindPath gets a corridor of polygons, pulls it into
 * corners and drops those that a straight line can skip. A region with no standing room leaves the
 * mesh null, and then searches find nothing.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/core/error.h"

namespace dentwell {
namespace {

constexpr float kMostCellsAcross = 400;  // a larger region gets coarser cells, so that building stays quick
constexpr float kCellHeight = 0.1f;      // m
constexpr float kOutlineError = 1.3f;    // cells
constexpr int kLongestEdge = 40;         // cells
constexpr int kSmallestIsland = 64;      // cells
constexpr int kSmallestRegion = 400;     // cells
constexpr float kHeightSampling = 8;     // cells
constexpr float kHeightError = 0.2f;     // m
constexpr float kCornerInset = 0.05f;    // m
// A search that uses up its nodes yields the best corridor so far, which FindPath reports as
// partial.
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
/// Near first, since a wide search is slow. A target may be against a wall, or high in a jump.
constexpr std::array kSearchExtents{Vec3(0.5f, 2, 0.5f), Vec3(4, 4, 4), Vec3(15, 30, 15)};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view stage) {
    if (!succeeded) throw Error("the navigation mesh could not be built: {}", stage);
}

/// Turns triangles into cells, cells into outlines and outlines into polygons.
class Builder {
public:
    // Cells are a third of the radius unless the region is too wide: a radius of 1.5 m gives 0.5
    // m, but a region 400 m long forces 1 m. At 1 m, a slope of 35 degrees rises 0.7 m per cell,
    // so climb becomes 8 rather than the 4 of a 0.4 m step. Since climb reads cellSize, cellSize
    // must stay declared before it.
    Builder(const Bounds& box, const NavMesh::Traveller& who)
        : region(box),
          traveller(who),
          cellSize(std::max(who.radius / 3, std::max(box.Size().x, box.Size().z) / kMostCellsAcross)),
          headroom(CeilToInt(who.height / kCellHeight)),
          // Neighbouring cells on the steepest slope must still count as joined.
          climb(CeilToInt(std::max(who.stepHeight, cellSize * std::tan(who.maxSlope * kDegToRad)) / kCellHeight)) {}

    /// Null when nothing can be stood on.
    Owned<dtNavMesh> Build(std::span<const Vec3> corners) {
        // The stages share the Recast members, each reading what the one before has filled, so
        // their order is fixed.
        Rasterize(corners);
        FindRoom();
        Outline();
        return {outlines->npolys > 0 ? Link() : nullptr, &dtFreeNavMesh};
    }

private:
    void Rasterize(std::span<const Vec3> corners) {
        const Vec3 low = region.Min(), high = region.Max();
        int width = 0, length = 0;
        rcCalcGridSize(&low.x, &high.x, cellSize, &width, &length);
        Require(rcCreateHeightfield(&context, *solid, width, length, &low.x, &high.x, cellSize, kCellHeight), "grid");
        const float flatEnough = std::cos(traveller.maxSlope * kDegToRad);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
            // The normal depends on the winding, so a triangle wound to face down is not walkable.
            // Steep ones are still rasterized, since they must block the way. At 35 degrees the
            // normal's y has to exceed about 0.82.
            const bool level = Normalized(Cross(b - a, c - a)).y > flatEnough;
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, level ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 1);
        }
        // This filter can make the top of a low obstacle walkable, so the headroom check has to
        // come after it.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
    }

    void FindRoom() {
        // Eroding by the radius, 3 cells for 1.5 m at 0.5 m a cell, lets later searches treat the
        // traveller as a point. The regions are grown from the distance field, so it must be built
        // first.
        Require(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *room) &&
                    rcErodeWalkableArea(&context, CeilToInt(traveller.radius / cellSize), *room) &&
                    rcBuildDistanceField(&context, *room) &&
                    rcBuildRegions(&context, *room, 0, kSmallestIsland, kSmallestRegion),
                "regions");
    }

    void Outline() {
        const Owned<rcContourSet> contours{rcAllocContourSet(), &rcFreeContourSet};
        Require(
            rcBuildContours(&context, *room, kOutlineError, kLongestEdge, *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *outlines) &&
                rcBuildPolyMeshDetail(&context, *outlines, *room, cellSize * kHeightSampling, kHeightError, *heights),
            "outlines");
        // Recast leaves the flags at zero, and Detour's default filter rejects a polygon without
        // flags, so no search would find anything.
        std::fill_n(outlines->flags, outlines->npolys, 1);
    }

    dtNavMesh* Link() const {
        // Detour takes the traveller's sizes in metres, whereas the Recast stages took cells.
        dtNavMeshCreateParams tile{.verts = outlines->verts,
                                   .vertCount = outlines->nverts,
                                   .polys = outlines->polys,
                                   .polyFlags = outlines->flags,
                                   .polyAreas = outlines->areas,
                                   .polyCount = outlines->npolys,
                                   .nvp = outlines->nvp,
                                   .detailMeshes = heights->meshes,
                                   .detailVerts = heights->verts,
                                   .detailVertsCount = heights->nverts,
                                   .detailTris = heights->tris,
                                   .detailTriCount = heights->ntris,
                                   .walkableHeight = traveller.height,
                                   .walkableRadius = traveller.radius,
                                   .walkableClimb = traveller.stepHeight,
                                   .cs = cellSize,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        std::copy_n(outlines->bmin, 3, tile.bmin);
        std::copy_n(outlines->bmax, 3, tile.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        // The tile data is a copy of the arrays, so the mesh can outlive this builder.
        Require(dtCreateNavMeshData(&tile, &data, &size), "polygons");
        Owned<dtNavMesh> mesh{dtAllocNavMesh(), &dtFreeNavMesh};
        // The flag gives the tile data to the mesh, which frees it along with itself.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "links");
        return mesh.release();
    }

    Bounds region;
    NavMesh::Traveller traveller;
    float cellSize;
    int headroom;  // both in cells
    int climb;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), &rcFreeHeightField};
    Owned<rcCompactHeightfield> room{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
    Owned<rcPolyMesh> outlines{rcAllocPolyMesh(), &rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail};
};

struct Spot {
    // Zero is Detour's null reference: nothing was found, and the point means nothing.
    dtPolyRef polygon = 0;
    Vec3 point;
};

}  // namespace

struct NavMesh::Polygons {
    // The query keeps a bare pointer to this mesh, so the two must live together.
    Owned<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter anywhere;

    Spot Nearest(Vec3 point) const {
        Spot spot;
        // The extents are half sizes. A point 3 m above flat ground is missed by the first box,
        // which reaches 2 m down, and found by the second; the third is then skipped.
        for (const Vec3& extents : kSearchExtents) {
            if (mesh && spot.polygon == 0)
                query.findNearestPoly(&point.x, &extents.x, &anywhere, &spot.polygon, &spot.point.x);
        }
        return spot;
    }

    bool IsOpen(Vec3 from, Vec3 to) const {
        // Corners lie on the very edge of the mesh, where a ray could go either way.
        const Vec3 inset = Normalized(to - from) * kCornerInset;
        const Spot start = Nearest(from + inset), end = Nearest(to - inset);
        std::array<dtPolyRef, kLongestPath> crossed{};
        dtRaycastHit hit{.path = crossed.data(), .maxPath = kLongestPath};
        query.raycast(start.polygon, &start.point.x, &end.point.x, &anywhere, 0, &hit);
        // Detour leaves t far above 1 when the ray meets no wall. The ray ignores height, so it
        // could end on a floor above or below the target; comparing the last polygon rules that
        // out. A failed raycast leaves t at 0 and counts as blocked.
        return hit.t > 1 && hit.pathCount > 0 && crossed[hit.pathCount - 1] == end.polygon;
    }
};

NavMesh::NavMesh(std::span<const Vec3> corners, const Bounds& region, const Traveller& traveller)
    : polygons(new Polygons{Builder(region, traveller).Build(corners)}) {
    // Without a mesh the query stays uninitialized, so callers must have a polygon from Nearest
    // before they use it.
    if (polygons->mesh) Require(dtStatusSucceed(polygons->query.init(polygons->mesh.get(), kSearchNodes)), "search");
}

// Defined here because the unique_ptr needs the complete Polygons to delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const Spot spot = polygons->Nearest(point);
    return spot.polygon != 0 ? std::optional(spot.point) : std::nullopt;
}

NavMeshPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Spot start = polygons->Nearest(from), goal = polygons->Nearest(to);
    if (start.polygon == 0 || goal.polygon == 0) return {};
    const dtNavMeshQuery& query = polygons->query;
    std::array<dtPolyRef, kLongestPath> corridor{};
    int length = 0;
    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &polygons->anywhere, corridor.data(),
                   &length, kLongestPath);
    if (length == 0) return {};

    // When the goal cannot be reached, Detour's corridor ends at the polygon it found nearest to
    // the goal.
    const bool arrives = corridor[length - 1] == goal.polygon;
    Vec3 end = goal.point;
    // The goal lies outside the corridor here, so the path ends at the closest point of its last
    // polygon.
    if (!arrives) query.closestPointOnPoly(corridor[length - 1], &goal.point.x, &end.x, nullptr);
    std::array<Vec3, kLongestPath> corners;
    int count = 0;
    query.findStraightPath(&start.point.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                           kLongestPath);

    // The corridor is chosen by the middles of its edges, so it may bend where open ground lets one go straight on.
    NavMeshPath path{{start.point}, arrives ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial};
    // A corner stays only if the last kept one cannot see past it. With S, A, B, E, where S sees B
    // but not E, A is dropped and the path is S, B, E. The end is always kept.
    for (int i = 1; i < count; ++i) {
        if (i + 1 == count || !polygons->IsOpen(path.corners.back(), corners[i + 1]))
            path.corners.push_back(corners[i]);
    }
    return path;
}

}  // namespace dentwell
