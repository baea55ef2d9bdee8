/*
 * Boils the scene's lights and sky down to what one camera needs: one sun, the lamps whose reach
 * meets the view, and ambient light from above and below. Colours are squared into light before
 * they are added or scaled, and only Tint goes back to a colour. The ambient terms come last,
 * since the bounce from the ground needs the sun already chosen.
 */
#include "platform/render/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_scene.h"
#include "platform/scene/transform.h"

namespace dentwell {
namespace {

/// Turns a lamp's intensity into light, so that 1 plainly shows on a dark road.
constexpr float kLampGain = 2.5f;

float Luminance(Vec3 light) { return Dot(light, Vec3(0.3f, 0.55f, 0.15f)); }

/// Paler than the sky itself, or shadows would be as blue as it is.
Vec3 SkyFill(const Atmosphere& air) {
    constexpr float kSaturation = 0.42f;
    constexpr float kShare = 0.85f;
    const Vec3 sky = LightOf(Lerp(air.zenith, air.horizon, 0.5f));
    return Lerp(Vec3(Luminance(sky)), sky, kSaturation) * kShare;
}

Lamp LampOf(const Light& light) {
    constexpr float kSoftShare = 0.7f;  // of the cone, over which it fades
    Lamp lamp{light.transform().Position(), light.transform().Forward(),
              LightOf(light.color) * light.intensity * kLampGain, light.range};
    lamp.reach = {lamp.position, Vec3(light.range)};
    if (light.type != LightType::Spot) return lamp;

    // The clamp keeps the cosine below 1, so the scale never divides by zero. At 90 degrees the
    // scale is about 4.88 and the offset -3.45: strength is 0 at 45 degrees off the axis and
    // passes 1 at about 24.
    const float halfAngle = Clamp(light.spotAngle, 1, 179) / 2 * kDegToRad;
    lamp.coneScale = 1 / ((1 - std::cos(halfAngle)) * kSoftShare);
    lamp.coneOffset = -std::cos(halfAngle) * lamp.coneScale;
    // A box round the cone's rim, stretched to the lamp itself: 60 degrees and range 10 put its
    // centre 8.66 ahead, with extents of 5.
    lamp.reach = {lamp.position + lamp.direction * light.range * std::cos(halfAngle),
                  Vec3(light.range * std::sin(halfAngle))};
    lamp.reach.Encapsulate(lamp.position);
    return lamp;
}

}  // namespace

Lighting Lighting::Gather(Vec3 eye, const Frustum& view) {
    Lighting lighting;
    if (const Ref<Sky> sky = Sky::Current()) lighting.air = *sky;

    for (const Light* light : RenderScene::Get().lights) {
        const Vec3 strength = LightOf(light->color) * light->intensity;
        if (light->type == LightType::Directional) {
            // The first of two equally bright suns stays, and a black one is never taken.
            if (Luminance(strength) <= Luminance(lighting.sun)) continue;
            lighting.sun = strength;
            lighting.towardsSun = -light->transform().Forward();
            lighting.shadowStrength = Clamp01(light->shadowStrength);
        } else if (light->intensity > 0 && light->range > 0) {
            if (const Lamp lamp = LampOf(*light); view.Intersects(lamp.reach)) lighting.lamps.push_back(lamp);
        }
    }
    // SurfacePainter stops at its lamp limit, so this order decides which lamps a surface gets.
    std::ranges::stable_sort(lighting.lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, eye); });

    const Atmosphere& air = lighting.air;
    lighting.above = (air.ambient ? LightOf(*air.ambient) : SkyFill(air)) * air.ambientIntensity;
    const Vec3 bounce = LightOf(air.ground) * (lighting.above + lighting.sun * std::max(lighting.towardsSun.y, 0.0f));
    lighting.below = Lerp(bounce, lighting.above, 0.4f);
    return lighting;
}

Color Lighting::Tint() const {
    // The root undoes LightOf's squaring: light of 0.25 becomes a tint of 0.5.
    const Vec3 tint = glm::sqrt(glm::min(above + sun * 0.65f, 1.0f));
    return {tint.r, tint.g, tint.b};
}

}  // namespace dentwell
