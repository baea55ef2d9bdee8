#pragma once

#include <map>
#include <vector>

#include "platform/render/gpu/gpu_mesh.h"

namespace dentwell {

/// The static renderers, merged into one mesh for each material and square of the world. Within that mesh the
/// triangles lie in runs by smaller cells, so culling is fine where the view ends and draws are few where it does not.
class StaticBatches {
public:
    /// Takes in the renderers that have come and gone, and rebuilds only what they touch.
    void Update();
    /// Changes whenever the geometry does.
    std::uint64_t Version() const { return version; }

    void Submit(DrawQueue& queue) const;
    /// The casters for a map that is too coarse to show near versions.
    std::vector<SurfaceDraw> FarCasters(const Frustum& view, LayerMask layers) const;

private:
    /// The distances from the eye between which a run is drawn, and its cell.
    struct RunKey {
        float from = 0;
        float to = 0;
        bool hasFarVersion = false;
        int cellZ = 0;
        int cellX = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the comparison for a pointer
        auto operator<=>(const RunKey&) const = default;
    };
    struct Piece {
        std::uint64_t ticket = 0;
        RunKey run;
        Asset<Mesh> mesh;
        int slot = 0;
        Mat4 toWorld;
        std::vector<std::uint32_t> indices;  // empty for the whole slot
    };
    struct Run {
        RunKey key;
        IndexRange range;
        Bounds bounds;
    };
    struct Chunk {
        Asset<Material> material;
        int layer = 0;
        bool castShadows = true;
        std::vector<Piece> pieces;
        std::vector<Run> runs;
        Bounds bounds;
        GpuMesh mesh;
        bool stale = false;
        bool uvsKept = false;  // the material read them when it was built
    };
    using ChunkKey = std::tuple<int, int, int, int, bool>;  // material, x, z, layer, castShadows

    void Add(std::uint64_t ticket, const MeshRenderer& renderer, const Mat4& toWorld);
    void AddWhole(const MeshRenderer& renderer, Piece piece, Vec3 centre);
    void AddByCell(const MeshRenderer& renderer, Piece piece);
    void Store(const MeshRenderer& renderer, Piece piece);
    void Rebuild(Chunk& chunk);
    /// The same for several, merged on the processor's threads and sent to the GPU from this one.
    void RebuildAll(std::span<Chunk* const> stale);
    /// Orders the chunk's pieces and lays out its runs, giving its vertices and indices in world space.
    static void Merge(Chunk& chunk, std::vector<std::uint32_t>& renumbered, std::vector<SurfaceVertex>& vertices,
                      std::vector<std::uint32_t>& indices);
    template <class Wanted, class Take>
    void ForEachDraw(const Frustum& view, LayerMask layers, bool castersOnly, Wanted wanted, Take take) const;

    std::map<ChunkKey, Chunk> chunks;
    std::map<const Material*, int> materialNumbers;  // by first use, since addresses would order draws by chance
    std::vector<std::uint32_t> renumbered;           // kept between rebuilds, since it is made for the largest mesh
    std::uint64_t version = 0;
};

}  // namespace dentwell
