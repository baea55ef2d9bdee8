#include "platform/render/gpu/surface_painter.h"

#include <set>

#include "platform/core/clock.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"

namespace dentwell {
namespace {

/// The `values` of surface.frag.
std::array<Vec4, 5> ValuesOf(const SurfaceDraw& draw, Vec3 eye) {
    const Material& material = *draw.material;
    const Color color = draw.overrides.color.value_or(material.color);
    const Vec3 emission = LightOf(draw.overrides.emission.value_or(material.emission)) * material.emissionStrength;
    return {Vec4(color.r, color.g, color.b, color.a), Vec4(emission, material.fog),
            Vec4(material.tiling, material.offset + glm::fract(material.scroll * Time::Now())),
            Vec4(material.gloss, material.metallic, material.decal ? 1 : 0, material.variation),
            Vec4(eye, material.blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

SurfacePainter::SurfacePainter(Gpu& device, const DrawQueue& drawQueue, unsigned shadows)
    : gpu(device), queue(drawQueue), shadowFeatures(shadows) {
    const QualityLevel& quality = Quality::Current();
    lampCount = std::clamp(quality.lights, 0, kMostLamps);
    fineTextures = quality.fineTextures;
}

unsigned SurfacePainter::FeaturesOf(const Material& material) const {
    unsigned features = material.unlit ? kUnlit : shadowFeatures | (material.gloss > 0 ? kGlossy : 0u);
    if (material.texture) features |= material.mapping == Mapping::World ? kWorldMapped : kUvMapped;
    if ((features & kWorldMapped) && material.variation > 0 && fineTextures) features |= kVariation;
    if (material.blend == Blend::Cutout) features |= kCutout;
    if (DrawQueue::IsBlended(material)) features |= kBlended;
    return features;
}

bool SurfacePainter::PickLamps(const Bounds& bounds, LampVectors& vectors) const {
    int used = 0;
    for (const Lamp& lamp : queue.lighting.lamps) {
        if (used == lampCount * kVectorsPerLamp) break;
        if (!lamp.reach.Intersects(bounds)) continue;
        vectors[used++] = {lamp.position - queue.eye.position, 1 / Square(lamp.range)};
        vectors[used++] = {lamp.light, lamp.coneOffset};
        vectors[used++] = {lamp.direction, lamp.coneScale};
    }
    return used > 0;
}

void SurfacePainter::Paint(const SurfaceDraw& draw) const {
    LampVectors lamps;
    Paint(draw, PickLamps(draw.bounds, lamps) ? &lamps : nullptr);
}

void SurfacePainter::Paint(const SurfaceDraw& draw, const LampVectors* lamps) const {
    const Material& material = *draw.material;
    const int lampsUsed = lamps && !material.unlit ? lampCount : 0;
    const ShaderProgram& program = gpu.shaders.Use({ShaderKind::Surface, FeaturesOf(material), lampsUsed});
    program.SetModel(RelativeTo(queue.eye.position, draw.toWorld));
    program.SetValues(ValuesOf(draw, queue.eye.position));
    if (lampsUsed > 0) program.SetLamps(std::span(*lamps).first(static_cast<std::size_t>(lampsUsed) * kVectorsPerLamp));
    if (material.texture) gpu.cache.Bind(material.texture);

    const bool blends = DrawQueue::IsBlended(material);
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
    const bool hasLamps = std::ranges::any_of(FindObjectsOfType<Light>(Inactive::Include),
                                              [](Ref<Light> light) { return light->type != LightType::Directional; });
    GpuMesh speck;
    speck.Upload(std::array<SurfaceVertex, 1>{}, std::array<std::uint32_t, 3>{});
    const LampVectors darkLamps;
    for (const Material* material : materials) {
        Paint({&speck, {0, 3}, material}, nullptr);
        if (hasLamps) Paint({&speck, {0, 3}, material}, &darkLamps);
    }
}

}  // namespace dentwell
