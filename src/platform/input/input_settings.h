#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/input/key_code.h"

namespace dentwell {

struct AxisBinding {
    /// Named buttons, whose keys push the axis and whose on-screen controls gate it.
    std::string negative;
    std::string positive;
    /// A further button whose on-screen control must take input, for an axis without controls of its own.
    std::string gate;
    PadAxis pad = PadAxis::None;
    PadAxis padNegative = PadAxis::None;  // subtracted
    float deadZone = 0.15f;
    float keySpeed = 4;  // units a second, out and back

    void Describe(Fields& fields);
};

/// content/input.yaml.
struct InputSettings final : Resource {
    std::map<std::string, std::vector<KeyCode>> buttons;
    std::map<std::string, AxisBinding> axes;
    /// Keys that count as another.
    std::map<KeyCode, KeyCode> aliases;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

}  // namespace dentwell
