#pragma once

#include <optional>
#include <string_view>

namespace dentwell {

/// Keys go by their place on the keyboard, so that W, A, S and D work under every layout.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick, PadLeftShoulder, PadRightShoulder,
    PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(KeyCode::PadRightTrigger) + 1;

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

/// By the member's name or SDL's ("Left Shift", "1"), ignoring case.
std::optional<KeyCode> KeyNamed(std::string_view name);

inline bool IsPadKey(KeyCode key) { return key >= KeyCode::PadA; }
/// As printed on a pad: "A", "LB", "RT"; a stick's click is "L3" or "R3", a push on it "LS" or "RS".
std::string_view PadLabel(KeyCode key);
std::string_view PadLabel(PadAxis axis);

}  // namespace dentwell
