/*
 * Fits the window inside the frame's margins, then centres both together.
 */
#include "platform/device/window_fit.h"

namespace dentwell {

DesktopArea FitInWorkArea(glm::ivec2 size, DesktopArea workArea, WindowFrame frame) {
    const glm::ivec2 room = workArea.size - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    const glm::ivec2 fitted = glm::max(glm::min(size, room), glm::ivec2(1));
    // If the frame leaves no room, the offset stays 0 rather than negative.
    const glm::ivec2 frameTopLeft = workArea.origin + glm::max((room - fitted) / 2, glm::ivec2(0));
    return {frameTopLeft + glm::ivec2(frame.left, frame.top), fitted};
}

}  // namespace dentwell
