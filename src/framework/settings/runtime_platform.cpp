/*
 * Answers with the platform chosen in the device section, or else with a default that depends on
 * whether the device is mobile.
 */
#include "framework/settings/runtime_platform.h"

#include "platform/device/device.h"

namespace dentwell::Zelq {
namespace {

using ChosenPlatform = std::optional<RuntimePlatform>;

const DeviceSection<ChosenPlatform> kSection{"platform"};

}  // namespace

RuntimePlatform GetTargetPlatform() {
    return RunState<ChosenPlatform>().value_or(Device().mobile ? RuntimePlatform::Android : RuntimePlatform::Linux);
}

}  // namespace dentwell::Zelq
