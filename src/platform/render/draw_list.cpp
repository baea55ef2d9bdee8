/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by state. The shape
 * helpers all end in AddTriangles, which extends the last batch, so a batch's indices lie in one
 * unbroken run.
 */
#include "platform/render/draw_list.h"

namespace dentwell {

void DrawList::SetState(const DrawState& state) {
    // A state that drew nothing is dropped, so setting A, B, then A again continues the first A.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    if (batches.empty() || batches.back().state != state) BeginBatch(state);
}

void DrawList::BeginBatch(const DrawState& state) {
    batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
}

void DrawList::AddTriangles(std::span<const DrawVertex> points, std::span<const std::uint32_t> corners) {
    if (batches.empty()) SetState({});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Corners are relative to `points`: after four earlier vertices, corner 2 becomes 6.
    for (const std::uint32_t corner : corners) indices.push_back(first + corner);
    batches.back().indexCount += static_cast<std::uint32_t>(corners.size());
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    // Both triangles share corner 0, so the quad should be convex.
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, kTwoTriangles);
}

void DrawList::AddRect(const Rect& rect, Color color, const Rect& uvs) {
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vec3(rect.min + rect.size * Vec2(x, y), 0), uvs.min + uvs.size * Vec2(x, y),
                          Pixel::From(color)};
    };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace dentwell
