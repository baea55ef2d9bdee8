#pragma once

#include "platform/render/gpu/gl_object.h"
#include "platform/render/gpu/view_uniforms.h"

namespace dentwell {

class Shaders;
struct Lighting;

/// The sky behind everything. Its clouds come from one noise texture, which paint mirrors too.
class SkyPainter {
public:
    SkyPainter();

    /// Fills in the light, the sky and the fog.
    static void Describe(const Lighting& lighting, float farClip, ViewUniforms& view);
    /// Covers what is still at the far plane.
    static void Paint(Shaders& shaders, const ViewUniforms& view);

private:
    GlObject noise{GlObject::Kind::Texture};
};

}  // namespace dentwell
