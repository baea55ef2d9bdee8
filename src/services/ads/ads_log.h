#pragma once

#include "framework/log/zelq_debug.h"

/// Lines on the log's channel for ads.
namespace dentwell::AdsLog {

inline constexpr auto kChannel = Zelq::ZelqDebug::ADS;

inline void Info(std::string_view line) { Zelq::ZelqDebugExtensions::Log(kChannel, line); }
inline void Warning(std::string_view line) { Zelq::ZelqDebugExtensions::Warning(kChannel, line); }
inline void Error(std::string_view line) { Zelq::ZelqDebugExtensions::Error(kChannel, line); }

}  // namespace dentwell::AdsLog
