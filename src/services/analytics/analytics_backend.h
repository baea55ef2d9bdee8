#pragma once

#include <string>

#include "services/analytics/analytics_manager.h"

/// Hands what reaches the sink to the analytics service, with typed parameters.
namespace dentwell::AnalyticsBackend {

inline constexpr int screenViewReduceFactor = 1;

void Subscribe();
void Log(const std::string& eventName, const EventFields& fields);
/// Draws whether this run is among those whose screen views are sent.
void RefreshCollectScreenViewEvent();

}  // namespace dentwell::AnalyticsBackend
