#pragma once

#include <string>
#include <string_view>

#include "platform/input/key_code.h"
#include "support/test_engine.h"

// Plays the UI as a player would, through the real input path.
namespace dentwell {

/// Presses and releases the control with that object name ("Play", "Dialog/Yes") or, failing that, that label.
/// It waits for the control to take input and scrolls to it; it throws when something else would get the press.
void Tap(TestEngine& engine, std::string_view nameOrLabel, float timeoutSeconds = 3);
/// Pixels from the bottom left.
void TapAt(TestEngine& engine, Vec2 point);
void Drag(TestEngine& engine, Vec2 from, Vec2 to, float seconds = 0.2f);
void PressKey(TestEngine& engine, KeyCode key);
void Type(TestEngine& engine, std::string text);

/// Whether a tap would reach that control now.
bool CanTap(std::string_view nameOrLabel);
/// Whether a visible label contains the text.
bool ShowsText(std::string_view text);

}  // namespace dentwell
