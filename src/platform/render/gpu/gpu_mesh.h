#pragma once

#include <vector>

#include "platform/render/draw_queue.h"
#include "platform/render/gpu/gl_object.h"
#include "platform/render/graphics.h"

namespace dentwell {

class Mesh;

struct SurfaceVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;

    /// What the mesh lacks gets a neutral value.
    static SurfaceVertex Of(const Mesh& mesh, std::size_t index);
};

/// Triangles in the GPU's memory.
class GpuMesh {
public:
    void Upload(const Mesh& mesh);
    void Upload(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(IndexRange range) const;

    /// One for each slot of the `Mesh` it was made from.
    const std::vector<IndexRange>& Slots() const { return slots; }

private:
    GlObject layout;
    GlObject vertexBuffer;
    GlObject indexBuffer;
    std::vector<IndexRange> slots;
    std::size_t indexBytes = sizeof(std::uint32_t);
};

/// A mesh with at most this many corners keeps its indices in 16 bits.
constexpr std::size_t kShortIndexLimit = 65536;

/// What the picture being drawn has cost so far; `Graphics::LastFrame` is that of the last one finished.
struct PictureCounts {
    Graphics::Statistics statistics;
};

/// Draws from the bound vertex array, whose indices take `indexBytes` each, and counts it in the picture's statistics.
void DrawTriangles(IndexRange range, std::size_t indexBytes = sizeof(std::uint32_t));
/// Draws four corners, for a shader that places them by their number.
void CoverTarget();
/// Describes one member of the vertices in the bound buffer: floats, or with `floats` 0 a `Pixel`.
void SetVertexAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset);

}  // namespace dentwell
