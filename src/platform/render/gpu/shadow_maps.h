#pragma once

#include <memory>
#include <vector>

#include "platform/render/gpu/gpu.h"
#include "platform/render/gpu/view_uniforms.h"

namespace dentwell {

class StaticBatches;

/// Layers of depth, sides `side` pixels, read with comparison as the sun's maps are, and bound to the active unit.
GlObject ShadowMapLayers(int side, int layers = 2);

/// The sun's shadows, in two maps of which each pixel reads one. The near map is tight round what is just ahead and is
/// drawn every frame. The far one holds only static things, and is drawn again when the camera has come a long way:
/// a few casters a picture into a map of its own, which takes the far one's place once all are in, so that no one
/// picture pays for all of them. After a jump, which the old map no longer covers, it is drawn again in place over a
/// few pictures, the nearest casters first.
class ShadowMaps {
public:
    /// Places the maps for the queue's camera, and tells the queue which casters to collect.
    void Aim(DrawQueue& queue, const StaticBatches& statics);
    void Paint(Gpu& gpu, const DrawQueue& queue, const StaticBatches& statics);
    /// Puts the next far map in place once all of it is drawn: best while the rasteriser has nothing in hand, since
    /// the copy waits for what it was given before.
    void TakeNextFar();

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
    enum Layer { kNear, kFar, kNextFar };  // the last is drawn into while the far one serves
    /// The next far map while its casters are being drawn.
    struct NextFar {
        Area area;
        Vec3 origin;
        std::vector<SurfaceDraw> casters;
        std::size_t drawn = 0;
        std::size_t pictures = 0;  // that have drawn some
        std::int64_t corners = 0;  // of all the casters, which each picture takes a like share of
        std::int64_t cornersDrawn = 0;
        Layer layer = kNextFar;  // or the far one itself, drawn again in place after a jump
        std::size_t share = 0;   // pictures
    };

    void Resize(int newSize);
    Area AreaRound(Vec3 point, float width) const;
    Mat4 WorldToClip(const Area& area) const { return WorldToClip(area, farOrigin); }
    Mat4 WorldToClip(const Area& area, Vec3 origin) const;
    void BeginNextFar(Vec3 eye, const StaticBatches& statics);
    void BeginFarAfterJump(Vec3 eye, const StaticBatches& statics);
    void PaintNextFar(Gpu& gpu);
    void PaintCasters(Gpu& gpu, Layer layer, const Mat4& toClip, std::span<const SurfaceDraw> casters) const;
    void PaintLayer(Gpu& gpu, Layer layer, const Area& area, std::span<const SurfaceDraw> casters) const;

    int size = 0;
    GlObject maps;
    std::array<GlObject, 3> framebuffers;
    float strength = 0;
    Vec3 towardsSun;
    Quat toSun;
    Area near;
    Area far;
    Vec3 farOrigin;  // where the camera was when the far map was drawn
    std::uint64_t farVersion = 0;
    LayerMask farLayers;
    bool farIsStale = true;
    std::unique_ptr<NextFar> nextFar;  // not an optional, which some compilers cannot see is constructible here
    bool nextFarIsDrawn = false;
};

}  // namespace dentwell
