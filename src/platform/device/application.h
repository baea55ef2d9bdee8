#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/maths.h"

namespace dentwell {

namespace Application {

/// The run ends after this frame.
void Quit();
bool IsQuitting();

/// The window reports these; a change sends `OnApplicationPause` or `OnApplicationFocus` to every active object.
void SetPaused(bool paused);
void SetFocused(bool focused);
bool IsPaused();

/// Frames a second; 0 or less is no cap.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Hands a web, mail or store link to the desktop's opener. Anything else is refused with a warning.
void OpenUrl(const std::string& url);
Event<const std::string&>& OnUrlOpened();

}  // namespace Application

namespace Screen {

/// In pixels. Screen positions count from the bottom left.
glm::ivec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
void SetSize(glm::ivec2 size);

/// Whether a desktop window fills its screen. The choice is kept for the next run; F11 switches it.
bool IsFullScreen();
void SetFullScreen(bool fullScreen);

enum class SleepTimeout { SystemSetting, NeverSleep };

/// What the game wishes of the display. A desktop window follows the sleep timeout and has no rotation.
struct Wishes {
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
    bool rotateToLandscapeLeft = true;
    bool rotateToLandscapeRight = true;
    bool rotateToPortrait = false;
    bool rotateToPortraitUpsideDown = false;
};

Wishes& Settings();

}  // namespace Screen
}  // namespace dentwell
