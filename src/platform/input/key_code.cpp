/*
 * Turns key names into key codes, and pad codes into the short labels printed on a pad. No state
 * is kept, and the labels are views of string literals, so they stay valid for the whole run.
 */
#include "platform/input/key_code.h"

#include <cctype>

#include "platform/core/enum_names.h"
#include "platform/core/text.h"

namespace dentwell {

std::optional<KeyCode> KeyNamed(std::string_view name) {
    // An enum member cannot start with a digit, so "1" is looked up as "Digit1", while "Left
    // Shift" only loses its space. The cast matters because std::isdigit is undefined for a
    // negative char.
    const bool digit = name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]));
    return ParseEnum<KeyCode>((digit ? "Digit" : "") + ReplaceAll(name, " ", ""), true);
}

std::string_view PadLabel(KeyCode key) {
    switch (key) {
        case KeyCode::PadA:
            return "A";
        case KeyCode::PadB:
            return "B";
        case KeyCode::PadX:
            return "X";
        case KeyCode::PadY:
            return "Y";
        case KeyCode::PadBack:
            return "Back";
        case KeyCode::PadStart:
            return "Start";
        case KeyCode::PadLeftStick:
            return "L3";
        case KeyCode::PadRightStick:
            return "R3";
        case KeyCode::PadLeftShoulder:
            return "LB";
        case KeyCode::PadRightShoulder:
            return "RB";
        case KeyCode::PadUp:
            return "Up";
        case KeyCode::PadDown:
            return "Down";
        case KeyCode::PadLeft:
            return "Left";
        case KeyCode::PadRight:
            return "Right";
        case KeyCode::PadLeftTrigger:
            return "LT";
        case KeyCode::PadRightTrigger:
            return "RT";
        // Keyboard keys and None give an empty label.
        default:
            return "";
    }
}

std::string_view PadLabel(PadAxis axis) {
    // Both directions of a stick share its label, and a trigger reads the same here as in the key
    // overload.
    switch (axis) {
        case PadAxis::LeftX:
        case PadAxis::LeftY:
            return "LS";
        case PadAxis::RightX:
        case PadAxis::RightY:
            return "RS";
        case PadAxis::LeftTrigger:
            return "LT";
        case PadAxis::RightTrigger:
            return "RT";
        default:
            return "";
    }
}

}  // namespace dentwell
