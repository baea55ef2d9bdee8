#pragma once

#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/input/key_code.h"

/// The one way in for input: the window, the playtest tool and tests all report here. What is reported shows at the
/// start of the next frame; a press and its release never fall into the same frame.
namespace dentwell::InputFeed {

void Key(KeyCode key, bool down);
/// Holds or releases a named button, as its first key would.
void Button(std::string_view name, bool down);
void Pad(PadAxis axis, float value);
/// Holds a named axis at an exact value, as a gamepad without a dead zone would; 0 lets go.
void Axis(std::string_view name, float value);
void Type(std::string text);

/// Pixels from the bottom left. `Input::kMouseFinger` is the mouse, which also moves while it is up.
void PointerDown(int finger, Vec2 position);
void PointerMove(int finger, Vec2 position);
void PointerUp(int finger, Vec2 position);
void MouseLeft();
/// In notches; positive is away from the player, or to the right.
void Wheel(Vec2 notches);

/// Lets go of every key and axis, and cancels every touch.
void ReleaseAll();

}  // namespace dentwell::InputFeed
