#pragma once

#include "platform/core/maths.h"

namespace dentwell {

/// A rectangle of the desktop, in pixels from its top left.
struct DesktopArea {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

/// How far the window manager's frame reaches past the window's own area on each side.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where a window of `size` goes so that it and its frame show whole in the desktop's work area:
/// no larger than the area leaves room for, and centred in it.
DesktopArea FitInWorkArea(glm::ivec2 size, DesktopArea workArea, WindowFrame frame);

}  // namespace dentwell
