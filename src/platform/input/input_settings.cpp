/*
 * Reads the input bindings and checks them on loading, so that a bad name stops there and not when
 * `InputState` links axes to buttons.
 */
#include "platform/input/input_settings.h"

#include "platform/prelude.h"

namespace dentwell {

void AxisBinding::Describe(Fields& fields) {
    fields.Required("negative", negative);
    fields.Required("positive", positive);
    fields.Optional("gate", gate);
    fields.Optional("pad", pad);
    fields.Optional("padNegative", padNegative);
    fields.Optional("deadZone", deadZone);
    fields.Optional("keySpeed", keySpeed);
}

void InputSettings::Describe(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Optional("axes", axes);
    fields.Optional("aliases", aliases);
}

void InputSettings::OnLoaded() {
    for (const auto& [name, keys] : buttons) {
        // `InputState` takes the first key of every button for its label and for fed presses, so
        // an empty list can't be allowed.
        if (keys.empty()) throw Error("the button {} has no keys", name);
    }
    for (const auto& [name, axis] : axes) {
        for (const std::string& button : {axis.negative, axis.positive, axis.gate}) {
            // The gate may be left empty.
            if (!button.empty() && !buttons.contains(button)) throw Error("axis {}: no button named {}", name, button);
        }
    }
}

const Registered<InputSettings> kTypes;

}  // namespace dentwell
