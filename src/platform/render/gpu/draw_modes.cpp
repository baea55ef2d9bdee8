/*
 * Applies the state of each draw and remembers it, so that an equal mode costs no GL calls; this
 * holds only while nothing else changes these states.
 */
#include "platform/render/gpu/draw_modes.h"

#include <GLES3/gl3.h>

namespace dentwell {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

DrawModes::DrawModes() {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Apply(current);
}

void DrawModes::Set(const DrawMode& mode) {
    if (mode == current) return;
    current = mode;
    Apply(mode);
}

void DrawModes::Apply(const DrawMode& mode) {
    Switch(GL_DEPTH_TEST, mode.testsDepth);
    glDepthMask(mode.writesDepth);
    Switch(GL_BLEND, mode.blends);
    Switch(GL_CULL_FACE, mode.cullsBacks);
    glFrontFace(mode.mirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, mode.depthBias != 0);
    const auto bias = static_cast<float>(mode.depthBias);
    // Negative values pull towards the eye: a bias of 2 gives factor -2 and units -8.
    glPolygonOffset(-bias, -4 * bias);
}

}  // namespace dentwell
