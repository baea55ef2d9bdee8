// Turns what the desktop tells the window into input and application state.
#include <SDL.h>

#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/device/application.h"
#include "platform/input/gamepads.h"
#include "platform/input/input_feed.h"
#include "platform/input/input_state.h"
#include "platform/scene/engine.h"

namespace dentwell {
namespace {

struct Fingers {
    std::map<SDL_FingerID, int> down;
    int next = Input::kMouseFinger + 1;
};

struct OwnClipboard {
    std::string text;
};

/// When the window last moved or changed its size, by the desktop's clock.
struct WindowChange {
    std::optional<Uint32> at;  // milliseconds
};

bool HasWindow() { return Engine::Options().display == Display::Window; }

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

/// A window's points need not be its pixels.
Vec2 ToScreen(Uint32 windowId, int x, int y) {
    glm::ivec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void OnKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const auto key = code == SDL_SCANCODE_KP_ENTER ? KeyCode::Return : KeyNamed(SDL_GetScancodeName(code));
    if (key && (!event.repeat || key == KeyCode::Backspace)) InputFeed::Key(*key, event.type == SDL_KEYDOWN);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const auto report = event.type == SDL_MOUSEBUTTONDOWN ? &InputFeed::PointerDown : &InputFeed::PointerUp;
    report(Input::kMouseFinger, ToScreen(event.windowID, event.x, event.y));
}

// As a window goes full screen, back or elsewhere under a pointer that lies still, the desktop tells of the pointer
// moving over it, and of its leaving and coming back, for some frames after.
constexpr Uint32 kWindowSettles = 250;  // milliseconds

/// Whether a motion comes of the window changing under the pointer rather than of the hand: the keys' ring and the
/// faded driving controls then stay as they are.
bool WindowMovedUnder(const SDL_MouseMotionEvent& event) {
    const std::optional<Uint32> change = RunState<WindowChange>().at;
    return change && event.timestamp - *change < kWindowSettles;
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Fingers& fingers = RunState<Fingers>();
    if (event.type == SDL_FINGERDOWN) fingers.down[event.fingerId] = fingers.next++;
    const auto finger = fingers.down.find(event.fingerId);
    if (finger == fingers.down.end()) return;
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::PointerDown(finger->second, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::PointerMove(finger->second, position);
    } else {
        InputFeed::PointerUp(finger->second, position);
        fingers.down.erase(finger);
    }
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RunState<WindowChange>().at = event.timestamp;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            InputFeed::ReleaseAll();
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_LEAVE:
            return InputFeed::MouseLeft();
        default:
            return;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return OnWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            return InputFeed::Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || WindowMovedUnder(event.motion)) return;
            return InputFeed::PointerMove(Input::kMouseFinger,
                                          ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event.tfinger);
        default:
            return Gamepad::Handle(event);
    }
}

/// An input method would otherwise take the driving keys for the start of a word.
void FollowTypist() {
    const bool wanted = static_cast<bool>(InputState::Get().typist);
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Poll() {
    if (!HasWindow()) return;
    FollowTypist();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

const Hook kPoll{Phase::Input, "window events", &Poll, -20};

}  // namespace

void Clipboard::SetText(const std::string& text) {
    RunState<OwnClipboard>().text = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::Text() {
    if (!HasWindow()) return RunState<OwnClipboard>().text;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

}  // namespace dentwell
