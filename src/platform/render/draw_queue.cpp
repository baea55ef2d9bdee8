#include "platform/render/draw_queue.h"

#include <limits>

#include "platform/render/gpu/gpu_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/scene/transform.h"

namespace dentwell {
namespace {

const Material kPlain;

/// How many times farther than it is a caster counts for its far version and for vanishing.
constexpr float kShadowDetail = 3;

/// Half the height and the width, in metres, of what is drawn as ground.
constexpr float kFlatHeight = 0.25f;
constexpr float kFlatWidth = 5;

}  // namespace

float DrawQueue::SpeckDistance(float radius) {
    constexpr float kRadiiAway = 220;  // about three pixels
    constexpr float kLandmarkRadius = 8;
    if (radius > kLandmarkRadius) return std::numeric_limits<float>::infinity();
    // In a few steps, so that neighbours of like size can be drawn together.
    return kRadiiAway * std::exp2(std::ceil(std::log2(std::max(radius, 0.25f))));
}

const Material& DrawQueue::OrPlain(const Asset<Material>& material) { return material ? *material : kPlain; }

bool DrawQueue::IsBlended(const Material& material) {
    return material.blend == Blend::Transparent || material.blend == Blend::Additive;
}

bool DrawQueue::ReadsUvs(const Material& material) { return material.texture && material.mapping != Mapping::World; }

void DrawQueue::Begin(const Camera& camera, float aspect) {
    eye = camera.transform().WorldPose();
    orthographic = camera.orthographic;
    layers = camera.cullingMask;
    view = Frustum(camera.WorldToClip(aspect));
    shadowView.reset();
    lighting = Lighting::Gather(eye.position, view);
    // An orthographic camera shows far things as large as near ones.
    detailDistance = orthographic ? std::numeric_limits<float>::infinity() : Quality::Current().detailDistance;
    opaque.clear();
    blended.clear();
    casters.clear();
    flats.clear();
    effects.Clear();
}

void DrawQueue::AddMesh(const MeshRenderer& renderer, const Mat4& toWorld) {
    const Bounds bounds = renderer.SharedMesh()->LocalBounds().Transformed(toWorld);
    const Bounds measured = renderer.detailBounds ? renderer.detailBounds->Transformed(toWorld) : bounds;
    const float away = DistanceTo(measured.ClosestPoint(eye.position)) / detailDistance;
    const float farthest = renderer.cullDistance > 0 ? renderer.cullDistance : SpeckDistance(Length(bounds.extents));
    // A shadow shows only an outline, softened by the map's texels: it takes the far version and goes sooner.
    const float castAway = away * kShadowDetail;
    const bool seen = away <= farthest && view.Intersects(bounds);
    const bool casts = renderer.castShadows && shadowView && castAway <= farthest && shadowView->Intersects(bounds);
    if (seen) AddSlots(renderer, toWorld, bounds, away, false);
    if (casts) AddSlots(renderer, toWorld, bounds, castAway, true);
}

void DrawQueue::AddSlots(const MeshRenderer& renderer, const Mat4& toWorld, const Bounds& bounds, float away,
                         bool asCasters) {
    const bool far = renderer.farMesh && away >= renderer.farDistance;
    const Asset<Mesh>& shape = far ? renderer.farMesh : renderer.SharedMesh();
    const GpuMesh& mesh = cache.Get(shape);
    for (int slot = 0; slot < std::ssize(mesh.Slots()); ++slot) {
        const SurfaceDraw draw{&mesh,
                               mesh.Slots()[slot],
                               &OrPlain(renderer.GetMaterial(slot)),
                               renderer.OverridesFor(slot),
                               toWorld,
                               bounds,
                               DistanceTo(bounds.center),
                               false,
                               shape.Get(),
                               slot};
        if (draw.range.count == 0) continue;
        if (!asCasters) {
            AddSurface(draw);
        } else if (!IsBlended(*draw.material)) {
            casters.push_back(draw);
        }
    }
}

void DrawQueue::AddSurface(const SurfaceDraw& draw) { (IsBlended(*draw.material) ? blended : opaque).push_back(draw); }

DrawList& DrawQueue::AddEffect(const DrawState& state, float distance) {
    const bool continues = distance == kOnGround && !flats.empty() && flats.back().distance == kOnGround &&
                           effects.Batches().back().state == state;
    if (!continues) {
        effects.BeginBatch(state);
        flats.push_back({{&effects}, effects.Batches().size() - 1, 1, distance});
    }
    return effects;
}

void DrawQueue::AddBillboard(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, std::optional<float> floor) {
    // Drawn smaller and nearer, which looks the same but keeps it from being cut by the surface it sits on.
    const float shrink = orthographic ? 1 : std::max(1 - 0.7f * Length(halfRight) / DistanceTo(centre), 0.5f);
    const Pixel pixel = Pixel::From(color);
    const auto corner = [&](float x, float y) {
        const Vec3 position = centre + halfRight * x + halfUp * y;
        DrawVertex vertex{eye.position + (position - eye.position) * shrink, Vec2(x, y) * 0.5f + 0.5f, pixel};
        if (floor) vertex.edge = (vertex.position.y - *floor) / Length(halfUp);
        return vertex;
    };
    effects.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void DrawQueue::AddCanvas(const PlacedDrawList& canvas) {
    if (!canvas.list || canvas.list->IsEmpty()) return;
    const float distance = canvas.alwaysOnTop ? -1 : DistanceTo(canvas.localToWorld[3]);
    flats.push_back({canvas, 0, canvas.list->Batches().size(), distance});
}

void DrawQueue::Sort() {
    // The ground is nearer than most of what stands on it, yet should come after. What lies on a surface in its plane
    // with a depth bias, such as paving or a road marking, comes before it, so that the one under it is not shaded too;
    // and what is flat and wide, such as streets and pavements, comes after all that may stand on it, whose feet hide
    // it: the city's pavements under the fronts of its buildings.
    std::ranges::stable_sort(opaque, {}, [](const SurfaceDraw& draw) {
        const Vec3 extents = draw.bounds.extents;
        const float across = std::max(extents.x, extents.z);
        return std::tuple(-draw.material->depthBias, extents.y <= kFlatHeight && across >= kFlatWidth,
                          draw.distance + across);
    });
    std::ranges::stable_sort(blended, std::greater(), &SurfaceDraw::distance);
    std::ranges::stable_sort(flats, std::greater(), &FlatDraw::distance);
}

}  // namespace dentwell
