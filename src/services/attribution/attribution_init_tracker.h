#pragma once

#include <string_view>

/// A trail of analytics events that shows how far the attribution start got on each device.
namespace dentwell::AttributionInitTracker {

inline constexpr std::string_view EventName = "Attribution_sdk_init";

void TrackInitStart();
void TrackInitComplete();
void TrackInitFail(std::string_view message);
void TrackCustomStage(std::string_view stage, std::string_view status, std::string_view message = "Ok");

}  // namespace dentwell::AttributionInitTracker
