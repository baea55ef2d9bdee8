#pragma once

#include <optional>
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

/// Triangles in the GPU's memory. A uv or colour that every vertex shares is kept once, not with each vertex: most
/// untextured things have no uvs, and most textured ones no colours.
class GpuMesh {
public:
    /// Normals in 16 bits an axis take a third of the room, and light a matte surface the same to the last step but
    /// for one pixel in thousands; paint that mirrors the sky shows it more, so cars keep theirs whole.
    enum class Normals { Whole, Short };

    /// Vertices and indices laid out as they are sent: making them needs no GPU, so any thread may.
    struct Packed {
        std::vector<SurfaceVertex> vertices;  // packed over themselves, `vertexBytes` each
        std::vector<std::uint32_t> indices;
        std::vector<std::uint16_t> shortIndices;  // in their place, where there are few enough corners
        std::optional<Vec2> sharedUv;
        std::optional<Pixel> sharedColor;
        std::size_t vertexBytes = sizeof(SurfaceVertex);
        bool shortNormals = false;
    };
    /// Packs the vertices where they lie, so it takes them to keep.
    static Packed Pack(std::vector<SurfaceVertex> vertices, std::span<const std::uint32_t> indices,
                       Normals normals = Normals::Whole);

    void Upload(const Mesh& mesh);
    void Upload(std::vector<SurfaceVertex> vertices, std::span<const std::uint32_t> indices,
                Normals normals = Normals::Whole);
    void Upload(const Packed& packed);
    /// Writes vertices, whole, and indices of 32 bits over those of the last fill, in buffers kept from fill to fill
    /// and grown only when they are outgrown: for triangles made anew each picture.
    void Refill(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(IndexRange range) const;
    /// The same, left out of the picture's statistics: for a thread that draws in a context of its own.
    void DrawUncounted(IndexRange range) const;

    /// One for each slot of the `Mesh` it was made from.
    const std::vector<IndexRange>& Slots() const { return slots; }

private:
    /// Makes the vertex array and its two buffers the first time, and binds them for writing.
    void BindBuffers();
    void Bind() const;

    GlObject layout;
    GlObject vertexBuffer;
    GlObject indexBuffer;
    std::vector<IndexRange> slots;
    std::size_t indexBytes = sizeof(std::uint32_t);
    std::size_t vertexBytes = sizeof(SurfaceVertex);
    std::optional<Vec2> sharedUv;
    std::optional<Pixel> sharedColor;
    std::size_t vertexRoom = 0;  // bytes that the buffers hold, for a refilled mesh
    std::size_t indexRoom = 0;
};

/// A mesh with at most this many corners keeps its indices in 16 bits.
constexpr std::size_t kShortIndexLimit = 65536;

/// What the picture being drawn has cost so far; `Graphics::LastFrame` is that of the last one finished.
struct PictureCounts {
    Graphics::Statistics statistics;
};

/// Draws from the bound vertex array, whose indices take `indexBytes` each, and counts it in the picture's statistics.
void DrawTriangles(IndexRange range, std::size_t indexBytes = sizeof(std::uint32_t));
/// The same, not counted.
void SendTriangles(IndexRange range, std::size_t indexBytes = sizeof(std::uint32_t));
/// Draws four corners, for a shader that places them by their number.
void CoverTarget();
/// Describes one member of the vertices in the bound buffer: floats, or with `floats` 0 a `Pixel`.
void SetVertexAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset);
/// Describes the bound buffer as the `DrawVertex`es that flat things are drawn from.
void DescribeDrawVertices();

}  // namespace dentwell
