#pragma once

#include <string>
#include <string_view>

#include "platform/content/fields.h"
#include "platform/core/run_state.h"

namespace dentwell {

/// What the device answers: taken from the machine, unless device.yaml in the data folder says otherwise.
struct DeviceInfo {
    bool mobile = true;  // the on-screen controls, banners and events all hang on it
    bool debugBuild = false;
    bool reachable = true;
    int memoryMb = 0;
    std::string language;  // a code such as "en" or "zh_TW"
    std::string version = "1.0.0";
    std::string identifier = "org.dentwell.game";
    std::string installer;
    std::string model;
    std::string operatingSystem;
    std::string opener = "xdg-open";  // the program that links go to; empty opens nothing

    void Describe(Fields& fields);
};

/// A test may change the answers in the middle of a run.
DeviceInfo& Device();

namespace detail {
void RegisterDeviceSection(std::string_view key, void (*read)(const Node&));
}

/// Gives an outside service a key of its own in device.yaml, read strictly into `RunState<Settings>()` as the engine
/// starts: `const DeviceSection<AdSettings> kSection{"ads"};`.
template <class Settings>
struct DeviceSection {
    explicit DeviceSection(std::string_view key) {
        detail::RegisterDeviceSection(key, [](const Node& node) { ReadField(node, RunState<Settings>()); });
    }
};

}  // namespace dentwell
