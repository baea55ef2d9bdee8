#pragma once

#include "platform/render/gpu/draw_modes.h"
#include "platform/render/gpu/gpu_cache.h"
#include "platform/render/gpu/shaders.h"

namespace dentwell {

/// What all the painters share.
struct Gpu {
    GpuCache cache;
    Shaders shaders;
    DrawModes modes;
};

/// Shaders work relative to the eye.
inline Mat4 RelativeTo(Vec3 eye, Mat4 toWorld) {
    toWorld[3] -= Vec4(eye, 0);
    return toWorld;
}

}  // namespace dentwell
