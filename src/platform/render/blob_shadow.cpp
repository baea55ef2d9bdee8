#include "platform/render/blob_shadow.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/render/draw_queue.h"

namespace dentwell {
namespace {

const Registered<BlobShadow> kTypes;

constexpr float kRayStart = 0.6f;   // metres above the centre, which may lie on the ground itself
constexpr float kLift = 0.04f;      // metres, over bumps that the ray does not find
constexpr float kSoftEdge = 0.45f;  // metres to either side of the outline
constexpr Color kShade{0.02f, 0.03f, 0.07f};

/// A rectangle with a blurred, rounded rim.
void AddPatch(DrawList& list, Vec3 centre, Vec3 right, Vec3 forward, Vec2 halfSize, float alpha) {
    constexpr int kPoints = 16;
    constexpr std::array kRings{Vec2(0, 1), Vec2(0.45f, 0.7f), Vec2(0.75f, 0.2f), Vec2(1, 0)};  // how far out, how dark
    const Vec2 core = glm::max(halfSize - kSoftEdge, 0.0f);
    const auto vertex = [&](int point, Vec2 ring) {
        const int corner = point % kPoints / 4;
        const float angle = (static_cast<float>(corner) + static_cast<float>(point % 4) / 3) * kPi / 2;
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        const Vec2 at = core * side + Vec2(std::cos(angle), std::sin(angle)) * (ring.x * 2 * kSoftEdge);
        return DrawVertex{centre + right * at.x + forward * at.y, {}, Pixel::From(kShade.WithAlpha(alpha * ring.y))};
    };
    list.AddQuad({vertex(0, kRings[0]), vertex(4, kRings[0]), vertex(8, kRings[0]), vertex(12, kRings[0])});
    for (std::size_t ring = 1; ring < kRings.size(); ++ring) {
        for (int point = 0; point < kPoints; ++point) {
            list.AddQuad({vertex(point, kRings[ring - 1]), vertex(point, kRings[ring]), vertex(point + 1, kRings[ring]),
                          vertex(point + 1, kRings[ring - 1])});
        }
    }
}

}  // namespace

void BlobShadow::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("center", center);
    fields.Optional("strength", strength);
    fields.Optional("fadeHeight", fadeHeight);
    fields.Optional("ground", ground);
}

Bounds BlobShadow::WorldBounds() const { return {transform().TransformPoint(center), Vec3(size.y / 2 + fadeHeight)}; }

std::optional<RaycastHit> BlobShadow::FindGround(Vec3 from, Vec3 down) const {
    const LayerMask layers =
        ground != LayerMask() ? ground
                              : LayerMask::Of({0, LayerNamed("Ground").value_or(0), LayerNamed("Floor").value_or(0)});
    const std::optional<RaycastHit> hit =
        Physics::Raycast(from - down * kRayStart, down, fadeHeight + kRayStart, layers);
    return hit && !hit->collider->transform().IsChildOf(transform()) ? hit : std::nullopt;
}

void BlobShadow::Submit(DrawQueue& queue) {
    const Bounds bounds = WorldBounds();
    if (!queue.view.Intersects(bounds) ||
        queue.DistanceTo(bounds.center) > DrawQueue::SpeckDistance(1) * queue.detailDistance)
        return;
    // In a loop or on a wall the ground is under the wheels, wherever those point.
    constexpr float kOnWheels = 1.6f;  // metres
    std::optional<RaycastHit> hit = FindGround(bounds.center, -transform().Up());
    if (!hit || hit->distance > kOnWheels) hit = FindGround(bounds.center, -kUp);
    if (!hit) return;

    const Vec3 along = ProjectOnPlane(transform().Forward(), hit->normal);
    const Quat lie = LookRotation(along, hit->normal);
    const Vec2 halfSize = Vec2(size.x, Lerp(size.x, size.y, Length(along))) / 2.0f;
    // Beside a real shadow it is only the shade under the floor, and gives way quickly in a jump.
    const bool besideRealShadow = queue.shadowView && queue.shadowView->Intersects({bounds.center, {}});
    const float nearness = InverseLerp(fadeHeight + kRayStart, kOnWheels - 0.4f, hit->distance);
    const float alpha = strength * (besideRealShadow ? 0.8f * Square(Square(nearness)) : nearness);
    AddPatch(queue.AddEffect({}, DrawQueue::kOnGround), hit->point + hit->normal * kLift, lie * kRight, lie * kForward,
             halfSize, alpha);
}

}  // namespace dentwell
