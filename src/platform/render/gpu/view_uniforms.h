#pragma once

#include "platform/core/maths.h"

namespace dentwell {

/// The `View` block of content/shaders/common.glsl, which says what each member holds.
struct ViewUniforms {
    Mat4 toClip;
    Mat4 toSun;
    Vec4 nearShadow, farShadow, shadowDepth;
    Vec4 sunDirection, sunLight, sunGlow;
    Vec4 lightAbove, lightBelow;
    Vec4 zenith, horizon, ground;
    Vec4 cloudLit, cloudShade, skyTurn;
    Vec4 fogRange;
};

}  // namespace dentwell
