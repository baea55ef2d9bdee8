#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace dentwell {

class DrawList;

enum class VideoScaling { AspectFit, AspectFill };

namespace Video {

/// Covers the screen with the pictures of an Ogg Theora file from the content, and holds game time and input until it
/// ends. False, with a warning, when the file is missing or is no such video.
bool PlayFullScreen(std::string_view file, Color background, VideoScaling scaling);
bool IsPlaying();
void Stop();
/// The background and the present picture, in screen pixels.
void AddPicture(DrawList& overlay);

}  // namespace Video
}  // namespace dentwell
