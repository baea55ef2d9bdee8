#pragma once

#include "platform/render/gpu/gpu.h"

namespace dentwell {

/// Draws draw lists: overlays, canvases in the world, particles and trails.
class FlatPainter {
public:
    explicit FlatPainter(Gpu& device);

    void PaintOverlay(const DrawList& list, glm::ivec2 screenSize);
    void PaintInWorld(const FlatDraw& draw, Vec3 eye);
    /// Call before each camera, since lists are refilled in place.
    void ForgetUpload() { uploaded = nullptr; }
    /// Has the driver compile what particles, trails and marks will need.
    void WarmUp();

private:
    void Upload(const DrawList& list);
    void Paint(std::span<const DrawList::Batch> batches, const Mat4& model, unsigned features);

    Gpu& gpu;
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    const DrawList* uploaded = nullptr;
};

}  // namespace dentwell
