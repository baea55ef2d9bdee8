#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/input/key_code.h"

namespace dentwell {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does in this frame. Everything reads as idle while an `InputCapture` holds the input.
namespace Input {

/// The mouse is one touch, with this finger, while its left button is down.
inline constexpr int kMouseFinger = 0;

bool GetKeyDown(KeyCode key);

/// The names are those of content/input.yaml; an unknown one throws. A button that an on-screen control has taken
/// over (see `KeyedControl`) presses that control and reads false here.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
/// In -1..1. It reads 0 while the on-screen control for that direction is hidden or covered, unless what covers it
/// stands in its place (see `KeyedControl`).
float GetAxis(std::string_view name);
/// The same axis as the player pushes it, even while its on-screen control is covered: for rules that ask what the
/// player is doing, as a tutorial's do, rather than what the car is given. Keys that press an on-screen control
/// leave it alone.
float GetAxisPushed(std::string_view name);
/// The first key of a named button as it is printed on the key, for hints: "W", "Shift"; while the player is on the
/// pad, what the pad has for it: "RT", "A".
std::string KeyLabel(std::string_view button);

std::span<const Touch> Touches();
Vec2 MousePosition();
/// The left button.
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();

}  // namespace Input

namespace Gamepad {

bool IsConnected();
/// Shakes every connected pad with a strength in 0..1, in place of any earlier rumble.
void Rumble(float strength, float seconds);
void StopRumble();
/// The strength asked for at this moment, with or without a pad.
float RumbleStrength();

}  // namespace Gamepad

namespace Clipboard {

/// The desktop's when there is a window, else the run's own.
void SetText(const std::string& text);
std::string Text();

}  // namespace Clipboard
}  // namespace dentwell
