/*
 * Records where an object has been and draws a fading ribbon through those points. After each late
 * update a hook runs `Follow` on the enabled trails, which drops old points and adds or moves the
 * newest. A point whose distance is 0 starts a new stretch, and that one mark keeps both the
 * direction in `Edges` and the quads in `Submit` from bridging a gap. `Submit` works from the
 * recorded points, so a trail that has stopped emitting still shows until they expire.
 */
#include "platform/render/trail_renderer.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/draw_queue.h"
#include "platform/render/particle_simulation.h"

namespace dentwell {

// Stands outside the unnamed namespace so that it is the type `TrailRenderer` names as a friend;
// it needs that to call the private `Follow`.
struct RunningTrails {
    std::vector<TrailRenderer*> trails;

    static void Follow() {
        for (TrailRenderer* trail : RunState<RunningTrails>().trails) trail->Follow();
    }
};

namespace {

const Registered<TrailRenderer> kTypes;
const Hook kFollow{Phase::AfterLateUpdate, "trails", &RunningTrails::Follow, 50};

/// A longer step in one frame is a jump to somewhere else, and leaves a gap.
constexpr float kLongestStep = 15;     // metres
constexpr float kFadeInLength = 0.6f;  // metres

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("width", width);
    fields.Optional("widthOverLifetime", widthOverLifetime);
    fields.Optional("color", color);
    fields.Optional("colorOverLifetime", colorOverLifetime);
    fields.Optional("minVertexDistance", minVertexDistance);
    fields.Optional("emitting", emitting);
    fields.Optional("flat", flat);
    fields.Optional("additive", additive);
    fields.Optional("lit", lit);
    fields.Optional("texture", texture);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    RunState<RunningTrails>().trails.push_back(this);
    // Points are kept while disabled, so without this the ribbon would run on from the old place
    // to the new one.
    broken = true;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(RunState<RunningTrails>().trails, this);
}

void TrailRenderer::Follow() {
    const float now = Time::Now();
    // A point stays until the piece that starts at it has faded to its other end.
    while (!points.empty() && now - points[points.size() > 1 ? 1 : 0].time > time) points.pop_front();
    if (!emitting) {
        broken = true;
        return;
    }

    Point head{transform().Position(), transform().Up(), now};
    const float step = points.empty() ? 0 : Distance(head.position, points.back().position);
    // The flag is read and cleared first, whichever condition holds. The point pushed here keeps
    // distance 0, and so marks the gap.
    if (std::exchange(broken, false) || points.empty() || step > kLongestStep) return points.push_back(head);
    constexpr float kLeastStep = 0.005f;  // metres
    // An object at rest adds nothing and does not renew its last point, so its trail fades away.
    if (step < kLeastStep) return;
    head.distance = points.back().distance + step;
    // The newest point rides along until it is far enough from the one before to stay.
    const bool headStays = points.size() < 2 || points.back().distance == 0 ||
                           points.back().distance - points[points.size() - 2].distance >= minVertexDistance;
    if (!headStays) points.pop_back();
    points.push_back(head);
}

Bounds TrailRenderer::WorldBounds() const {
    // Starts from a recorded point, as the object itself may have moved far from its trail.
    Bounds bounds{points.empty() ? transform().Position() : points.front().position, {}};
    for (const Point& point : points) bounds.Encapsulate(point.position);
    bounds.extents += width;
    return bounds;
}

std::array<DrawVertex, 2> TrailRenderer::Edges(std::size_t index, Vec3 eye, Color tint) const {
    const Point& point = points[index];
    // The direction runs from the neighbour before to the one after. At either end of a stretch
    // the point stands in for the missing neighbour, so the ribbon does not turn towards another
    // stretch.
    const Point& before = index > 0 && point.distance > 0 ? points[index - 1] : point;
    const Point& after = index + 1 < points.size() && points[index + 1].distance > 0 ? points[index + 1] : point;
    const float share = Clamp01((Time::Now() - point.time) / time);
    const Vec3 normal = flat ? point.up : eye - point.position;
    const Vec3 side =
        Normalized(Cross(normal, after.position - before.position)) * (width * widthOverLifetime.Evaluate(share) / 2);
    Color shown = color * colorOverLifetime.Evaluate(share) * tint;
    // Each stretch starts out transparent: 0.3 metres along, its alpha is at half.
    shown.a *= Clamp01(point.distance / kFadeInLength);
    // Without a texture of its own it takes a line through the middle of a sprite.
    const float u = texture ? point.distance : 0.5f;
    return {DrawVertex{point.position - side, {u, 0}, Pixel::From(shown)},
            DrawVertex{point.position + side, {u, 1}, Pixel::From(shown)}};
}

void TrailRenderer::Submit(DrawQueue& queue) {
    if (points.size() < 2) return;
    const Bounds bounds = WorldBounds();
    if (!queue.view.Intersects(bounds)) return;
    const Asset<Texture>& picture =
        texture ? texture : SpriteTexture(flat ? ParticleSprite::Square : ParticleSprite::Glow);
    // Flat trails take the fixed place for things on the ground instead of being sorted by
    // distance.
    DrawList& list = queue.AddEffect({.texture = picture, .additive = additive},
                                     flat ? DrawQueue::kOnGround : queue.DistanceTo(bounds.center));
    const Color tint = lit ? queue.lighting.Tint() : kWhite;
    std::array<DrawVertex, 2> last = Edges(0, queue.eye.position, tint);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::array<DrawVertex, 2> next = Edges(i, queue.eye.position, tint);
        // Neighbouring quads share the same two edge vertices, so the ribbon has no cracks. At a
        // gap the quad is left out, but `last` still moves on to open the next stretch.
        if (points[i].distance > 0) list.AddQuad({last[0], next[0], next[1], last[1]});
        last = next;
    }
}

}  // namespace dentwell
