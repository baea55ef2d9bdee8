#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace dentwell {

struct DrawVertex {
    Vec3 position;  // on the screen: pixels from the bottom left, z = 0
    Vec2 uv;
    Pixel color;
    /// For a distance field, the alpha at which the shape ends: lower is fatter, which makes an outline.
    /// Anything else in the world fades out as this falls from a half to zero.
    float edge = 0.5f;
};

/// Masks nest by counting: every pixel has a mask depth, 0 at first, and triangles touch only the pixels whose
/// depth equals their `maskDepth`. A mask is Push at depth d, its content at d + 1, then the same shape as Pop at d
/// + 1. A cut-out is the same with its content at d, which leaves a hole where the shape is.
enum class MaskStep {
    None,  // draws colour
    Push,  // draws no colour; raises the depth wherever the texture's alpha is at least a half
    Pop,   // likewise lowers it
};

/// All that triangles must share to go in one draw call.
struct DrawState {
    Asset<Texture> texture;      // empty is white
    bool distanceField = false;  // the texture's alpha is a distance: the edge is crisp at any size
    bool additive = false;
    std::optional<Rect> scissor;  // pixels; on the screen only
    MaskStep maskStep = MaskStep::None;
    int maskDepth = 0;

    bool operator==(const DrawState&) const = default;
};

/// Unlit, textured, vertex-coloured triangles, blended in the order they were added and seen from both sides.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Holds for what is added from now on. Setting the same state again costs no draw call.
    void SetState(const DrawState& state);
    /// The same in a batch of its own, whatever came before.
    void BeginBatch(const DrawState& state);
    /// `corners` count from the first of `points`, three a triangle.
    void AddTriangles(std::span<const DrawVertex> points, std::span<const std::uint32_t> corners);
    /// The corners in order round it.
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    void AddRect(const Rect& rect, Color color, const Rect& uvs = {{0, 0}, {1, 1}});
    /// Keeps the memory.
    void Clear();

    bool IsEmpty() const { return indices.empty(); }
    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace dentwell
