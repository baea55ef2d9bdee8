#include "platform/render/gpu/shadow_maps.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gpu/static_batches.h"
#include "platform/render/quality.h"

namespace dentwell {
namespace {

constexpr float kFarWidth = 520;       // metres
constexpr float kFarMapTravel = 60;    // metres that the camera may come before the far map is drawn again
constexpr float kSunTravel = 0.25f;    // degrees, likewise
constexpr float kDepthRange = 1000;    // metres along the light
constexpr float kNarrowestNear = 12;   // metres
constexpr float kNormalOffset = 1.3f;  // texels
constexpr float kDepthOffset = 0.03f;  // metres

}  // namespace

GlObject ShadowMapLayers(int side) {
    GlObject maps(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, 2);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return maps;
}

void ShadowMaps::Resize(int newSize) {
    if (std::exchange(size, newSize) == newSize) return;
    farIsStale = true;
    framebuffers = {};
    maps = {};
    if (size == 0) return;

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    maps = ShadowMapLayers(size);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    for (const Layer layer : {kNear, kFar}) {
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

Mat4 ShadowMaps::WorldToClip(const Area& area) const {
    const Vec3 centre(area.centre, (toSun * farOrigin).z);
    return glm::translate(glm::scale(Mat4(), 2.0f / Vec3(area.width, area.width, kDepthRange)), -centre) *
           glm::mat4_cast(toSun);
}

void ShadowMaps::Aim(DrawQueue& queue, const StaticBatches& statics) {
    const QualityLevel& quality = Quality::Current();
    Resize(quality.shadowMapSize);
    strength = queue.lighting.shadowStrength;
    if (!IsOn()) return;

    farIsStale = farIsStale || farVersion != statics.Version() || farLayers != queue.layers ||
                 queue.DistanceTo(farOrigin) > kFarMapTravel ||
                 Angle(towardsSun, queue.lighting.towardsSun) > kSunTravel;
    if (farIsStale) {
        towardsSun = queue.lighting.towardsSun;
        toSun = Inverse(LookRotation(-towardsSun, std::abs(towardsSun.y) < 0.99f ? kUp : kForward));
        farOrigin = queue.eye.position;
        farVersion = statics.Version();
        farLayers = queue.layers;
        far = AreaRound(farOrigin, kFarWidth);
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
    if (std::exchange(farIsStale, false))
        PaintLayer(gpu, kFar, far, statics.FarCasters(Frustum(WorldToClip(far)), farLayers));
    if (queue.shadowView) PaintLayer(gpu, kNear, near, queue.casters);
}

void ShadowMaps::PaintLayer(Gpu& gpu, Layer layer, const Area& area, std::span<const SurfaceDraw> casters) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[layer]);
    glViewport(0, 0, size, size);
    gpu.modes.Set({.depthBias = -1});
    glClear(GL_DEPTH_BUFFER_BIT);
    const ShaderProgram& program = gpu.shaders.Use({ShaderKind::Shadow});
    const Mat4 toClip = WorldToClip(area);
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
