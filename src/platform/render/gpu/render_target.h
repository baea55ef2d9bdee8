#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/gpu/gl_object.h"

namespace dentwell {

/// Colour, depth and mask depth to draw into. Its colours are premultiplied by their alpha.
class RenderTarget {
public:
    /// Does nothing when it is already so; else its contents are lost.
    void Resize(glm::ivec2 newSize, int newSamples = 1);
    void Bind() const;
    /// Stretches it over the other. With several samples a pixel, the two must be of one size.
    void CopyTo(const RenderTarget& other) const;
    /// Only with one sample a pixel, like `ColorTexture`.
    Bitmap Read() const;

    glm::ivec2 Size() const { return size; }
    unsigned Framebuffer() const { return framebuffer; }
    unsigned ColorTexture() const { return color; }

private:
    glm::ivec2 size;
    int samples = 0;
    GlObject framebuffer;
    GlObject color;
    GlObject depth;
};

}  // namespace dentwell
