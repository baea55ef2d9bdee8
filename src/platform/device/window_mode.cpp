// Full screen and back, by F11 or a setting, kept in the preferences.
#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/device/application.h"
#include "platform/input/input_state.h"
#include "platform/storage/preferences.h"

namespace dentwell {
namespace {

constexpr std::string_view kFullScreenKey = "FullScreen";

struct WindowMode {
    bool fullScreen = Preferences::GetInt(kFullScreenKey) != 0;
};

void FollowKey() {
    if (InputState::Get().WentDown(KeyCode::F11)) Screen::SetFullScreen(!Screen::IsFullScreen());
}

const Hook kKey{Phase::Input, "full screen key", &FollowKey, 5};

}  // namespace

bool Screen::IsFullScreen() { return RunState<WindowMode>().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    RunState<WindowMode>().fullScreen = fullScreen;
    Preferences::SetInt(kFullScreenKey, fullScreen ? 1 : 0);
}

}  // namespace dentwell
