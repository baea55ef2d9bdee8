#pragma once

#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"

namespace dentwell {

class GpuCache;
class GpuMesh;
class Mesh;
class MeshRenderer;

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Some triangles of one material.
struct SurfaceDraw {
    const GpuMesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;
    MaterialOverrides overrides;
    Mat4 toWorld;
    Bounds bounds;
    float distance = 0;
    bool merged = false;  // static geometry joined by material and place
    /// The mesh it was sent from and its slot, for a small draw that may be joined with others.
    const Mesh* shape = nullptr;
    int slot = 0;
};

/// Some of a draw list, in the world.
struct FlatDraw {
    PlacedDrawList placed;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
    float distance = 0;
};

/// What one camera is about to draw. Renderers add to it, and it drops what cannot be seen.
class DrawQueue {
public:
    /// A distance that puts an effect beneath all other transparent things, as marks on the ground must be.
    static constexpr float kOnGround = 1e9f;

    Pose eye;
    bool orthographic = false;
    LayerMask layers;
    Frustum view;
    std::optional<Frustum> shadowView;  // what casts shadows into the near map
    Lighting lighting;
    float detailDistance = 1;

    std::vector<SurfaceDraw> opaque;
    std::vector<SurfaceDraw> blended;
    std::vector<SurfaceDraw> casters;
    std::vector<FlatDraw> flats;

    explicit DrawQueue(GpuCache& gpuCache) : cache(gpuCache) {}

    /// How far away something of this radius is still worth drawing, before `detailDistance`.
    static float SpeckDistance(float radius);
    /// Empty gives plain white.
    static const Material& OrPlain(const Asset<Material>& material);
    static bool IsBlended(const Material& material);
    /// Whether it reads the meshes' uvs: only a texture laid on by them does.
    static bool ReadsUvs(const Material& material);

    /// Empties it for a camera.
    void Begin(const Camera& camera, float aspect);
    void AddMesh(const MeshRenderer& renderer, const Mat4& toWorld);
    void AddSurface(const SurfaceDraw& draw);
    /// Gives the list to add an effect's triangles to, in world space, under that one state.
    DrawList& AddEffect(const DrawState& state, float distance);
    /// A rectangle that faces the eye, into the list that `AddEffect` gave. It fades out down to `floor`.
    void AddBillboard(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, std::optional<float> floor = {});
    void AddCanvas(const PlacedDrawList& canvas);
    /// Opaque things from the front, so that hidden pixels are never shaded; the others from the back.
    void Sort();

    float DistanceTo(Vec3 point) const { return Distance(point, eye.position); }

private:
    /// Each slot of the mesh or its far version, as seen from `away`, to be drawn or to cast a shadow.
    void AddSlots(const MeshRenderer& renderer, const Mat4& toWorld, const Bounds& bounds, float away, bool asCasters);

    GpuCache& cache;
    DrawList effects;
};

}  // namespace dentwell
