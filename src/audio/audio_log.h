/*
 * Formats messages for the log. Info asks first whether the channel is enabled and skips the
 * formatting if not, though its arguments are evaluated anyway; Error hands its text over without
 * asking.
 */
#pragma once

#include "framework/log/zelq_debug.h"

/// The library's lines, on the log's audio channel.
namespace dentwell::Zelq::AudioLog {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (!ZelqDebugExtensions::IsEnabled(ZelqDebug::Audio)) return;
    ZelqDebugExtensions::Log(ZelqDebug::Audio, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    ZelqDebugExtensions::Error(ZelqDebug::Audio, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dentwell::Zelq::AudioLog
