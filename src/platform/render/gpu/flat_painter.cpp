/*
 * Draws lists of triangles over the screen or in the world, through one vertex layout and one pair
 * of buffers that each new list overwrites. PaintOverlay and PaintInWorld both upload the list,
 * set the draw mode and paint its batches; they differ in matrix, depth state and whether scissors
 * apply. An upload is remembered by the list's address alone, so a list changed in place needs
 * ForgetUpload before it is painted again.
 */
#include "platform/render/gpu/flat_painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/enum_names.h"
#include "platform/render/particle_simulation.h"

namespace dentwell {
namespace {

/// Over the road's markings.
constexpr int kEffectDepthBias = 2;

bool HasMasks(std::span<const DrawList::Batch> batches) {
    return std::ranges::any_of(batches,
                               [](const DrawList::Batch& batch) { return batch.state.maskStep != MaskStep::None; });
}

// Mask shapes change only the stencil, with colours off, and only where it equals the depth. A
// push at depth 0 raises 0 to 1 there, so a batch drawn next at depth 1 shows just inside that
// shape.
void SetMasking(MaskStep step, int depth) {
    const bool colors = step == MaskStep::None;
    glColorMask(colors, colors, colors, colors);
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, colors ? GL_KEEP : step == MaskStep::Push ? GL_INCR : GL_DECR);
}

void SetScissor(const std::optional<Rect>& rect) {
    if (!rect) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 corner = glm::round(rect->min);
    // Both edges are rounded before the size is taken, so rects that share an edge still meet:
    // 10.4 to 20.6 gives corner 10 and width 11. An inverted rect becomes empty, since GL rejects
    // negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(rect->Max())) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

unsigned FeaturesOf(const DrawState& state) {
    if (!state.texture) return 0;
    return kTextured | (state.distanceField ? kDistanceField : 0u) | (state.maskStep != MaskStep::None ? kCutout : 0u);
}

}  // namespace

FlatPainter::FlatPainter(Gpu& device) : gpu(device) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeDrawVertices();
}

void FlatPainter::PaintOverlay(const DrawList& list, glm::ivec2 screenSize) {
    if (list.IsEmpty()) return;
    ForgetUpload();
    Upload(list);
    gpu.modes.Set({.testsDepth = false, .blends = true});
    // Flattened, so that a tilted panel is never clipped.
    const Mat4 toClip = glm::scale(glm::translate(Mat4(), {-1, -1, 0}), Vec3(2.0f / Vec2(screenSize), 0));
    Paint(list.Batches(), toClip, 0);
}

void FlatPainter::PaintInWorld(const FlatDraw& draw, Vec3 eye) {
    const PlacedDrawList& placed = draw.placed;
    Upload(*placed.list);
    gpu.modes.Set(
        {.testsDepth = !placed.alwaysOnTop, .writesDepth = false, .blends = true, .depthBias = kEffectDepthBias});
    Paint(placed.list->Batches().subspan(draw.firstBatch, draw.batchCount), RelativeTo(eye, placed.localToWorld),
          kInWorld);
}

// Every sprite too, made and sent now: sparks made and sent in the frame of a crash held it up.
void FlatPainter::WarmUp() {
    DrawList list;
    list.SetState({});
    list.AddQuad({});
    for (const ParticleSprite sprite : EnumValues<ParticleSprite>()) {
        list.SetState({SpriteTexture(sprite)});
        list.AddQuad({});
    }
    PaintInWorld({{&list}, 0, list.Batches().size()}, {});
    // The list dies on return, and another one made at its address would pass for it.
    ForgetUpload();
}

void FlatPainter::Upload(const DrawList& list) {
    // Bound even when the upload is skipped, since the draw needs it. It also carries the index
    // buffer's binding, so only the vertex buffer is bound again below.
    glBindVertexArray(layout);
    if (std::exchange(uploaded, &list) == &list) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
}

void FlatPainter::Paint(std::span<const DrawList::Batch> batches, const Mat4& model, unsigned features) {
    const bool masked = HasMasks(batches);
    if (masked) {
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    for (const auto& [state, firstIndex, indexCount] : batches) {
        if (indexCount == 0) continue;
        const ShaderProgram& program = gpu.shaders.Use({ShaderKind::Flat, features | FeaturesOf(state)});
        program.SetModel(model);
        program.SetValues(std::array{Vec4(state.additive ? 0 : 1)});
        if (state.texture) gpu.cache.Bind(state.texture);
        if (masked) SetMasking(state.maskStep, state.maskDepth);
        if (!(features & kInWorld)) SetScissor(state.scissor);
        DrawTriangles({firstIndex, indexCount});
    }
    // Left on, the scissor would limit the next clear too.
    SetScissor({});
    if (masked) {
        // Brings colour writes back, which a last batch that was a mask would leave off for later
        // draws and clears.
        SetMasking(MaskStep::None, 0);
        glDisable(GL_STENCIL_TEST);
    }
}

}  // namespace dentwell
