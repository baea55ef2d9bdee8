#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/render/draw_list.h"

namespace dentwell {

class Camera;

/// A draw list that stands in the scene, sorted among the transparent things. It must last until the frame ends.
struct PlacedDrawList {
    const DrawList* list = nullptr;
    Mat4 localToWorld;
    bool alwaysOnTop = false;  // else hidden by what is in front of it
};

/// The picture as a whole. With `Display::None` the GPU is first touched when an image is asked for.
namespace Graphics {

/// Raised only in frames that are drawn, with an empty list: add what lies over the 3D picture, back to front.
Event<DrawList&>& OnDrawOverlay();
/// Raised for each camera that is drawn: add the world-space canvases on the layers it sees.
Event<const Camera&, std::vector<PlacedDrawList>&>& OnDrawWorld();

/// Has the GPU take its copy of a texture as the next picture is finished, whether it is drawn or not: one that play
/// will need, sent in a frame that loads.
void SendAhead(const Asset<Texture>& texture);
/// For the painter.
std::vector<Asset<Texture>> TakeSentAhead();

/// The player is on the way out of the active scene, as the screen darkens before the next: what is compiled ahead
/// for the scenes to come stops then, and not at the next one's load.
void LeaveScene();
/// For the painter: whether the active scene is being left.
bool IsLeavingScene();

/// Draws the screen as it is now, overlay included.
Bitmap Screenshot();
/// What one camera sees, enabled or not, at any size. A clear `background` stays clear.
Bitmap Photograph(const Camera& camera, glm::ivec2 size);

struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Of the last frame that was drawn, shadows included.
Statistics LastFrame();

}  // namespace Graphics
}  // namespace dentwell
