#include "platform/render/gpu/shadow_maps.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gpu/static_batches.h"
#include "platform/render/quality.h"

namespace dentwell {
namespace {

constexpr float kFarWidth = 520;       // metres
constexpr float kFarMapTravel = 60;    // metres that the camera may come before the far map is drawn again
constexpr float kFarMapReach = 150;    // metres beyond which the old map no longer serves, as after a jump
constexpr int kFarMapPictures = 10;    // over which the next far map's casters are shared out
constexpr int kJumpPictures = 3;       // over which the far map is drawn again after a jump, the nearest first
constexpr float kJumpBand = 50;        // metres: casters this much nearer are drawn sooner, the rest as they come
constexpr float kSunTravel = 0.25f;    // degrees, likewise
constexpr float kDepthRange = 1000;    // metres along the light
constexpr float kNarrowestNear = 12;   // metres
constexpr float kNormalOffset = 1.3f;  // texels
constexpr float kDepthOffset = 0.03f;  // metres

}  // namespace

GlObject ShadowMapLayers(int side, int layers) {
    GlObject maps(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return maps;
}

void ShadowMaps::Resize(int newSize) {
    if (std::exchange(size, newSize) == newSize) return;
    farIsStale = true;
    nextFar.reset();
    framebuffers = {};
    maps = {};
    if (size == 0) return;

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    maps = ShadowMapLayers(size, static_cast<int>(framebuffers.size()));
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    for (const Layer layer : {kNear, kFar, kNextFar}) {
        framebuffers[layer] = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[layer]);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps, 0, layer);
    }
}

/// On whole texels, so that edges do not crawl as the camera moves.
ShadowMaps::Area ShadowMaps::AreaRound(Vec3 point, float width) const {
    const float texel = width / static_cast<float>(size);
    return {glm::round(Vec2(toSun * point) / texel) * texel, width};
}

Mat4 ShadowMaps::WorldToClip(const Area& area, Vec3 origin) const {
    const Vec3 centre(area.centre, (toSun * origin).z);
    return glm::translate(glm::scale(Mat4(), 2.0f / Vec3(area.width, area.width, kDepthRange)), -centre) *
           glm::mat4_cast(toSun);
}

void ShadowMaps::Aim(DrawQueue& queue, const StaticBatches& statics) {
    const QualityLevel& quality = Quality::Current();
    Resize(quality.shadowMapSize);
    strength = queue.lighting.shadowStrength;
    if (!IsOn()) return;

    farIsStale = farIsStale || farVersion != statics.Version() || farLayers != queue.layers ||
                 Angle(towardsSun, queue.lighting.towardsSun) > kSunTravel;
    if (!farIsStale && queue.DistanceTo(farOrigin) > kFarMapReach) {
        BeginFarAfterJump(queue.eye.position, statics);
    } else if (farIsStale) {
        nextFar.reset();
        nextFarIsDrawn = false;
        towardsSun = queue.lighting.towardsSun;
        toSun = Inverse(LookRotation(-towardsSun, std::abs(towardsSun.y) < 0.99f ? kUp : kForward));
        farOrigin = queue.eye.position;
        farVersion = statics.Version();
        farLayers = queue.layers;
        far = AreaRound(farOrigin, kFarWidth);
    } else if (!nextFar && queue.DistanceTo(farOrigin) > kFarMapTravel) {
        BeginNextFar(queue.eye.position, statics);
    }

    near = {};
    if (quality.shadowDistance <= 0) return;
    constexpr float kShareAhead = 0.36f;
    const float width = std::max(quality.shadowDistance, kNarrowestNear);
    near = AreaRound(queue.eye.ToWorld(kForward * width * kShareAhead), width);
    queue.shadowView = Frustum(WorldToClip(near));
}

void ShadowMaps::Paint(Gpu& gpu, const DrawQueue& queue, const StaticBatches& statics) {
    if (!IsOn()) return;
    if (std::exchange(farIsStale, false)) {
        PaintLayer(gpu, kFar, far, statics.FarCasters(Frustum(WorldToClip(far)), farLayers));
    } else if (nextFar) {
        PaintNextFar(gpu);
    }
    if (queue.shadowView) PaintLayer(gpu, kNear, near, queue.casters);
}

// The casters of the far map from where the camera is now, drawn over the next pictures while the old map serves.
void ShadowMaps::BeginNextFar(Vec3 eye, const StaticBatches& statics) {
    nextFar = std::make_unique<NextFar>();
    NextFar& next = *nextFar;
    next.origin = eye;
    next.share = kFarMapPictures;
    next.area = AreaRound(eye, kFarWidth);
    next.casters = statics.FarCasters(Frustum(WorldToClip(next.area, eye)), farLayers);
    for (const SurfaceDraw& caster : next.casters) next.corners += caster.range.count;
}

// Where the camera has come too far for the old map to serve, the map is drawn again in place over a few pictures,
// what is nearest the camera first, which spares one picture all the casters and leaves the rest bare only briefly.
void ShadowMaps::BeginFarAfterJump(Vec3 eye, const StaticBatches& statics) {
    BeginNextFar(eye, statics);
    NextFar& next = *nextFar;
    next.layer = kFar;
    next.share = kJumpPictures;
    std::ranges::stable_sort(next.casters, {}, [&](const SurfaceDraw& caster) {
        return static_cast<int>(Distance(caster.bounds.center, eye) / kJumpBand);
    });
    farOrigin = next.origin;
    far = next.area;
    nextFarIsDrawn = false;
}

void ShadowMaps::PaintNextFar(Gpu& gpu) {
    NextFar& next = *nextFar;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[next.layer]);
    glViewport(0, 0, size, size);
    if (next.drawn == 0) {
        gpu.modes.Set({.depthBias = -1});
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const std::int64_t due =
        next.corners * static_cast<std::int64_t>(++next.pictures) / static_cast<std::int64_t>(next.share);
    const std::size_t first = next.drawn;
    while (next.drawn < next.casters.size() && (next.cornersDrawn < due || next.pictures >= next.share))
        next.cornersDrawn += next.casters[next.drawn++].range.count;
    PaintCasters(gpu, kFar, WorldToClip(next.area, next.origin),
                 std::span(next.casters).subspan(first, next.drawn - first));
    if (next.drawn < next.casters.size()) return;
    if (next.layer == kFar) {
        nextFar.reset();
    } else {
        nextFarIsDrawn = true;
    }
}

// Before the picture's view is sent, so that its surfaces and the near map are placed by the new origin.
void ShadowMaps::TakeNextFar() {
    if (!std::exchange(nextFarIsDrawn, false) || !nextFar) return;
    const NextFar& next = *nextFar;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[kNextFar]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[kFar]);
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    farOrigin = next.origin;
    far = next.area;
    nextFar.reset();
}

void ShadowMaps::PaintLayer(Gpu& gpu, Layer layer, const Area& area, std::span<const SurfaceDraw> casters) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[layer]);
    glViewport(0, 0, size, size);
    gpu.modes.Set({.depthBias = -1});
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintCasters(gpu, layer, WorldToClip(area), casters);
}

void ShadowMaps::PaintCasters(Gpu& gpu, Layer layer, const Mat4& toClip, std::span<const SurfaceDraw> casters) const {
    const ShaderProgram& program = gpu.shaders.Use({ShaderKind::Shadow});
    // In the map drawn every frame, the sides of static things that face away from the sun are left out, as the
    // picture leaves out backs: they lie behind the sides that face it, and filling them took a tenth of a frame in
    // the city. A two-sided surface casts from both, and so do the cars, whose bodies are open underneath.
    const auto modeOf = [&](const SurfaceDraw& caster) {
        return DrawMode{.cullsBacks = layer == kNear && caster.merged && !caster.material->twoSided,
                        .mirrored = glm::determinant(glm::mat3(caster.toWorld)) < 0,
                        .depthBias = -1};
    };
    // The map needs no materials, so the neighbouring slots of one mesh in one place are drawn at once.
    const SurfaceDraw* pending = nullptr;
    DrawMode pendingMode;
    IndexRange range;
    const auto paintPending = [&] {
        if (!pending) return;
        gpu.modes.Set(pendingMode);
        program.SetModel(toClip * pending->toWorld);
        pending->mesh->Draw(range);
    };
    for (const SurfaceDraw& caster : casters) {
        // The map knows no holes, and a fence that cast the shadow of a wall would look worse than one with none.
        if (caster.material->blend == Blend::Cutout) continue;
        const DrawMode mode = modeOf(caster);
        if (pending && caster.mesh == pending->mesh && caster.range.first == range.first + range.count &&
            caster.toWorld == pending->toWorld && mode == pendingMode) {
            range.count += caster.range.count;
            continue;
        }
        paintPending();
        pending = &caster;
        pendingMode = mode;
        range = caster.range;
    }
    paintPending();
}

unsigned ShadowMaps::Features() const {
    if (!IsOn()) return 0;
    return kShadows | (Quality::Current().softShadows ? kSoftShadows : 0u) | (near.width > 0 ? 0u : kFarShadowsOnly);
}

void ShadowMaps::Describe(Vec3 eye, ViewUniforms& view) const {
    if (!IsOn()) return;
    const Vec3 seenEye = toSun * eye;
    const float texel = 1 / static_cast<float>(size);
    const auto packed = [&](const Area& area) {
        return Vec4(area.centre - Vec2(seenEye), 1 / area.width, area.width * texel * kNormalOffset);
    };
    constexpr Vec4 kNowhere{1e6f, 1e6f, 1, 0};
    view.toSun = glm::mat4_cast(toSun);
    view.nearShadow = near.width > 0 ? packed(near) : kNowhere;
    view.farShadow = packed(far);
    view.shadowDepth = {1 / kDepthRange, 0.5f + (seenEye.z - (toSun * farOrigin).z - kDepthOffset) / kDepthRange, texel,
                        strength};
}

}  // namespace dentwell
