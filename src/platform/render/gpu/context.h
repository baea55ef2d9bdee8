#pragma once

#include <memory>

#include "platform/core/maths.h"

namespace dentwell {

/// An OpenGL ES 3 context, current for as long as it lives. Opening one throws a `FatalError` when the machine has
/// none.
class GraphicsContext {
public:
    static std::unique_ptr<GraphicsContext> OpenWindow(glm::ivec2 size);
    /// Needs no display.
    static std::unique_ptr<GraphicsContext> OpenOffScreen();

    virtual ~GraphicsContext() = default;

    /// Keeps `Screen::Size()` and the screen saver in step with the window, if there is one.
    virtual void FollowWindow() {}
    /// Ends the frame that was drawn into this framebuffer.
    virtual void Present(unsigned framebuffer, glm::ivec2 size) = 0;
};

}  // namespace dentwell
