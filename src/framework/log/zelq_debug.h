#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/error.h"

namespace dentwell::Zelq {

/// The channels of the log.
enum class ZelqDebug { Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization };

/// Info lines are written only while their channel is on; everything else always is.
namespace ZelqDebugExtensions {

bool IsEnabled(ZelqDebug channel);
void SetEnabled(ZelqDebug channel, bool enabled);
/// The developer menu's switch: every channel on, or every channel back at its default.
void ForceAll(bool on);
bool IsForcedOn(ZelqDebug channel);
std::string GetTag(ZelqDebug channel);
std::string GetColoredTag(std::string_view tag, std::string_view color);

void Log(ZelqDebug channel, std::string_view message);
/// Formats only when the line will be written.
template <class First, class... Rest>
void Log(ZelqDebug channel, fmt::format_string<const First&, const Rest&...> format, const First& first,
         const Rest&... rest) {
    if (IsEnabled(channel)) Log(channel, fmt::format(format, first, rest...));
}
/// Begins the line with the writer's class: `Log(channel, typeid(*this), " is ready")`.
void Log(ZelqDebug channel, const std::type_info& target, std::string_view message);
void Warning(ZelqDebug channel, std::string_view message);
void Error(ZelqDebug channel, std::string_view message);
void Exception(ZelqDebug channel, std::string_view message, const std::exception& e);

}  // namespace ZelqDebugExtensions

/// The form in which an error that was caught and not thrown on is reported: "prefix Type - message".
class CatchedException : public Error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);
    /// Any thread may call it.
    static void Log(std::string_view prefix, const std::exception& e);
};

/// Runs `code` and tells whether it got through. What it throws is logged under the prefix.
template <class Code>
bool TryLogged(std::string_view prefix, Code&& code) {
    try {
        code();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        CatchedException::Log(prefix, e);
        return false;
    }
}

template <class Code>
bool TryLogged(ZelqDebug channel, std::string_view prefix, Code&& code) {
    return TryLogged(ZelqDebugExtensions::GetTag(channel).append(prefix), code);
}

}  // namespace dentwell::Zelq
