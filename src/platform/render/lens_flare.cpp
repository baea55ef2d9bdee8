/*
 * Draws a glow that faces the camera, as an additive billboard. The same bounds serve for culling
 * and for the size of the quad.
 */
#include "platform/render/lens_flare.h"

#include "platform/prelude.h"
#include "platform/render/draw_queue.h"
#include "platform/render/particle_simulation.h"

namespace dentwell {

const Registered<LensFlare> kTypes;

void LensFlare::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("brightness", brightness);
    fields.Optional("size", size);
    fields.Optional("directional", directional);
}

Bounds LensFlare::WorldBounds() const {
    // Width grows with the root of brightness: size 1 at brightness 4 is 2 metres across.
    return {transform().Position(), Vec3(size * std::sqrt(std::max(brightness, 0.0f)) / 2)};
}

void LensFlare::Submit(DrawQueue& queue) {
    const Bounds bounds = WorldBounds();
    // The cosine of the angle off the forward axis fades the halo, down to nothing from the side
    // or behind.
    const float facing = directional ? Dot(transform().Forward(), Normalized(queue.eye.position - bounds.center)) : 1;
    if (facing <= 0 || brightness <= 0 || !queue.view.Intersects(bounds)) return;
    queue.AddEffect({.texture = SpriteTexture(ParticleSprite::Glow), .additive = true},
                    queue.DistanceTo(bounds.center));
    const Quat turn = queue.eye.rotation;
    queue.AddBillboard(bounds.center, turn * kRight * bounds.extents.x, turn * kUp * bounds.extents.x,
                       color.WithAlpha(color.a * facing * Clamp01(brightness)));
}

}  // namespace dentwell
