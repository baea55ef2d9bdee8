/*
 * Keeps a framebuffer with one colour and one combined depth and stencil attachment, rebuilt as a
 * whole when its size or sample count changes. `Resize` has to come before the other calls, since
 * it is what creates the GL objects. Each method leaves its framebuffer bound, so what is drawn
 * next goes wherever the last call pointed.
 */
#include "platform/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include "platform/core/error.h"

namespace dentwell {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first and must keep the
// returned object.
GlObject AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples asks for ordinary storage, so a count of 1 is passed on as 0 and 4 as 4.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GlObject AttachColorTexture(glm::ivec2 size) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage can't be resized afterwards, which is why `Resize` makes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

void RenderTarget::Resize(glm::ivec2 newSize, int newSamples) {
    // A side of 0 would leave the framebuffer incomplete. Clamping before the comparison also lets
    // repeated calls with 0 by 0 return early.
    newSize = glm::max(newSize, 1);
    if (newSize == size && newSamples == samples) return;
    size = newSize;
    samples = newSamples;
    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Only the single-sampled colour is a texture that shaders can read.
    color = samples > 1 ? AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples) : AttachColorTexture(size);
    depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("The graphics driver cannot draw a picture of {} by {}", size.x, size.y);
    }
    // Only colour is cleared here; depth and stencil stay undefined until something clears them.
    glClearBufferfv(GL_COLOR, 0, &Vec4()[0]);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Colour alone is copied. Equal sizes map pixel to pixel; 800 by 600 into 400 by 300 is
    // filtered.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::Read() const {
    Bitmap image(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows arrive bottom first, as OpenGL orders them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace dentwell
