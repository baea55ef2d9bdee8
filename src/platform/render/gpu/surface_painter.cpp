/*
 * Turns one surface of the queue into a shader variant, its uniforms and a draw call. The
 * constructor fixes the lamp count and texture quality for the painter's life. Each draw then
 * picks its lamps by its bounds, takes its shader features from its material and sets the GPU's
 * modes before the mesh is drawn. WarmUp goes through the same private Paint as real draws, so the
 * variants it asks for are put together by the same rules.
 */
#include "platform/render/gpu/surface_painter.h"

#include <set>

#include "platform/core/clock.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/render_scene.h"

namespace dentwell {
namespace {

/// The `values` of surface.frag.
std::array<Vec4, 5> ValuesOf(const SurfaceDraw& draw, Vec3 eye) {
    const Material& material = *draw.material;
    const Color color = draw.overrides.color.value_or(material.color);
    const Vec3 emission = LightOf(draw.overrides.emission.value_or(material.emission)) * material.emissionStrength;
    // Only the fraction of the scroll is sent, so the offset does not grow with the clock and lose
    // precision: 0.3 repeats a second at time 12 makes 3.6, sent as 0.6.
    return {Vec4(color.r, color.g, color.b, color.a), Vec4(emission, material.fog),
            Vec4(material.tiling, material.offset + glm::fract(material.scroll * Time::Now())),
            Vec4(material.gloss, material.metallic, material.decal ? 1 : 0, material.variation),
            Vec4(eye, material.blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

SurfacePainter::SurfacePainter(Gpu& device, const DrawQueue& drawQueue, unsigned shadows)
    : gpu(device), queue(drawQueue), shadowFeatures(shadows) {
    const QualityLevel& quality = Quality::Current();
    // LampVectors has room for kMostLamps and no more, so a higher quality setting must not get
    // past this.
    lampCount = std::clamp(quality.lights, 0, kMostLamps);
    fineTextures = quality.fineTextures;
}

unsigned SurfacePainter::FeaturesOf(const Material& material) const {
    unsigned features = material.unlit ? kUnlit : shadowFeatures | (material.gloss > 0 ? kGlossy : 0u);
    if (material.texture) features |= DrawQueue::ReadsUvs(material) ? kUvMapped : kWorldMapped;
    // Variation needs world mapping, so this test has to follow the line that chooses the mapping.
    if ((features & kWorldMapped) && material.variation > 0 && fineTextures) features |= kVariation;
    if (material.blend == Blend::Cutout) features |= kCutout;
    if (DrawQueue::IsBlended(material)) features |= kBlended;
    return features;
}

// The queue's lamps come nearest first, so stopping when full keeps the nearest that reach the
// bounds: with a lampCount of 4 it stops at 12 vectors. Entries past the last lamp found stay as
// the caller made them.
bool SurfacePainter::PickLamps(const Bounds& bounds, LampVectors& vectors) const {
    int used = 0;
    for (const Lamp& lamp : queue.lighting.lamps) {
        if (used == lampCount * kVectorsPerLamp) break;
        if (!lamp.reach.Intersects(bounds)) continue;
        // Relative to the eye, as the model matrix is in Paint. Gather takes no lamp with a range
        // of 0, so the division holds; a range of 10 gives 0.01.
        vectors[used++] = {lamp.position - queue.eye.position, 1 / Square(lamp.range)};
        vectors[used++] = {lamp.light, lamp.coneOffset};
        vectors[used++] = {lamp.direction, lamp.coneScale};
    }
    return used > 0;
}

void SurfacePainter::Paint(const SurfaceDraw& draw) const {
    LampVectors lamps;
    Paint(draw, PickLamps(draw.bounds, lamps) ? &lamps : nullptr, Lamps::MayWait);
}

void SurfacePainter::Paint(const SurfaceDraw& draw, const LampVectors* lamps, Lamps lampPrograms) const {
    const Material& material = *draw.material;
    // The count is lampCount or 0, not the number of lamps found, which keeps the variants few.
    ShaderVariant variant{ShaderKind::Surface, FeaturesOf(material), lamps && !material.unlit ? lampCount : 0};
    // A lamp switched on in a scene that had none lit at its start has its programs compiled a few a picture; until
    // then the surfaces go without it.
    if (variant.lamps > 0 && lampPrograms == Lamps::MayWait && !gpu.shaders.Has(variant) &&
        !gpu.shaders.MayCompileLate()) {
        variant.lamps = 0;
    }
    const ShaderProgram& program = gpu.shaders.Use(variant);
    program.SetModel(RelativeTo(queue.eye.position, draw.toWorld));
    program.SetValues(ValuesOf(draw, queue.eye.position));
    if (variant.lamps > 0) {
        program.SetLamps(std::span(*lamps).first(static_cast<std::size_t>(variant.lamps) * kVectorsPerLamp));
    }
    if (material.texture) gpu.cache.Bind(material.texture);

    const bool blends = DrawQueue::IsBlended(material);
    // A mirroring transform, such as a scale of -1 on one axis, has a negative determinant and
    // reverses the winding of the triangles, which culling has to know.
    gpu.modes.Set({.writesDepth = !blends,
                   .blends = blends,
                   .cullsBacks = !material.twoSided,
                   .mirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0,
                   .depthBias = material.depthBias});
    draw.mesh->Draw(draw.range);
}

void SurfacePainter::WarmUp() const {
    std::set<const Material*> materials;
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>(Inactive::Include)) {
        for (const Asset<Material>& material : renderer->Materials()) materials.insert(&DrawQueue::OrPlain(material));
    }
    // Headlamps that are off, and lamps that are switched off, cost nothing until they are lit.
    const bool lampsLit = std::ranges::any_of(RenderScene::Get().lights, [](const Light* light) {
        return light->type != LightType::Directional && light->intensity > 0 && light->range > 0;
    });
    GpuMesh speck;
    // All three indices name the one vertex, so the triangle has no area and covers no pixel.
    speck.Upload(std::vector<SurfaceVertex>(1), std::array<std::uint32_t, 3>{});
    const LampVectors darkLamps;
    for (const Material* material : materials) {
        Paint({&speck, {0, 3}, material}, nullptr, Lamps::Now);
        // Passing lamps at all is what selects the lamp variant, and Lamps::Now keeps Paint from
        // falling back to none.
        if (lampsLit) Paint({&speck, {0, 3}, material}, &darkLamps, Lamps::Now);
    }
}

}  // namespace dentwell
