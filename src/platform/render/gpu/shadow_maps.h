#pragma once

#include "platform/render/gpu/gpu.h"
#include "platform/render/gpu/view_uniforms.h"

namespace dentwell {

class StaticBatches;

/// Two layers of depth, sides `side` pixels, read with comparison as the sun's maps are, and bound to the active unit.
GlObject ShadowMapLayers(int side);

/// The sun's shadows, in two maps of which each pixel reads one. The near map is tight round what is just ahead and is
/// drawn every frame. The far one holds only static things, and is drawn again when the camera has come a long way.
class ShadowMaps {
public:
    /// Places the maps for the queue's camera, and tells the queue which casters to collect.
    void Aim(DrawQueue& queue, const StaticBatches& statics);
    void Paint(Gpu& gpu, const DrawQueue& queue, const StaticBatches& statics);

    bool IsOn() const { return size > 0 && strength > 0; }
    /// Those that a lit surface's shader needs to read the maps as they are now.
    unsigned Features() const;
    void Describe(Vec3 eye, ViewUniforms& view) const;

private:
    /// A square as the sun sees it.
    struct Area {
        Vec2 centre;
        float width = 0;
    };
    enum Layer { kNear, kFar };

    void Resize(int newSize);
    Area AreaRound(Vec3 point, float width) const;
    Mat4 WorldToClip(const Area& area) const;
    void PaintLayer(Gpu& gpu, Layer layer, const Area& area, std::span<const SurfaceDraw> casters) const;

    int size = 0;
    GlObject maps;
    std::array<GlObject, 2> framebuffers;
    float strength = 0;
    Vec3 towardsSun;
    Quat toSun;
    Area near;
    Area far;
    Vec3 farOrigin;  // where the camera was when the far map was drawn
    std::uint64_t farVersion = 0;
    LayerMask farLayers;
    bool farIsStale = true;
};

}  // namespace dentwell
