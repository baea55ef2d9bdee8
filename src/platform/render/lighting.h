#pragma once

#include <vector>

#include "platform/render/sky.h"

namespace dentwell {

class Frustum;

/// A colour as an amount of light. Squaring stands in for the sRGB curve, as it does in the shaders.
inline Vec3 LightOf(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

/// A point or spot light, ready for the shader.
struct Lamp {
    Vec3 position;
    Vec3 direction;
    Vec3 light;
    float range = 0;
    float coneScale = 0;  // the cone's strength is `coneOffset + coneScale * cos(angle)`
    float coneOffset = 1;
    Bounds reach;
};

/// The scene's lights and sky, as one camera finds them.
struct Lighting {
    Atmosphere air;
    Vec3 towardsSun = kUp;
    Vec3 sun;
    float shadowStrength = 0;
    Vec3 above;
    Vec3 below;
    std::vector<Lamp> lamps;  // the nearest first

    static Lighting Gather(Vec3 eye, const Frustum& view);
    /// What smoke and the like, which face no way, are multiplied by.
    Color Tint() const;
};

}  // namespace dentwell
