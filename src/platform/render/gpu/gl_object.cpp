/*
 * Makes and frees one OpenGL name according to its kind: the constructor picks the call that
 * generates it, and the destructor runs the same switch with the matching delete. Both call
 * OpenGL, so its context has to be current wherever a non-empty object is built or destroyed.
 */
#include "platform/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

namespace dentwell {

GlObject::GlObject(Kind objectKind) : kind(objectKind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
}

GlObject::~GlObject() {
    // Default objects and those emptied by move construction leave here without calling OpenGL, so
    // they may go where no context is current.
    if (name == 0) return;
    switch (kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace dentwell
