#include "framework/log/zelq_debug.h"

#include <array>

#include "framework/settings/zelq_settings.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/device.h"

namespace dentwell::Zelq {
namespace {

enum class Mode : unsigned char { Default, On, Off };

struct ChannelModes {
    std::array<Mode, static_cast<int>(ZelqDebug::Localization) + 1> debugMode{};
};

Mode& ModeOf(ZelqDebug channel) { return RunState<ChannelModes>().debugMode.at(static_cast<int>(channel)); }

bool IsOnByDefault(ZelqDebug channel) {
    switch (channel) {
        case ZelqDebug::Audio:
            return ZelqSettings::settings().audio_controller_debug;
        case ZelqDebug::SceneLoader:
            return ZelqSettings::settings().scene_loader_debug;
        case ZelqDebug::Analytics:
            return false;
        default:
            return Device().debugBuild;
    }
}

}  // namespace

namespace ZelqDebugExtensions {

bool IsEnabled(ZelqDebug channel) {
    const Mode mode = ModeOf(channel);
    return mode == Mode::Default ? IsOnByDefault(channel) : mode == Mode::On;
}

void SetEnabled(ZelqDebug channel, bool enabled) { ModeOf(channel) = enabled ? Mode::On : Mode::Off; }

void ForceAll(bool on) { RunState<ChannelModes>().debugMode.fill(on ? Mode::On : Mode::Default); }

bool IsForcedOn(ZelqDebug channel) { return ModeOf(channel) == Mode::On; }

std::string GetTag(ZelqDebug channel) { return fmt::format("Zelq {} ► ", EnumName(channel)); }

std::string GetColoredTag(std::string_view tag, std::string_view color) {
    return fmt::format("<color=#{}><b>{} ► </b></color>", color, tag);
}

void Log(ZelqDebug channel, std::string_view message) {
    if (IsEnabled(channel)) dentwell::Log::Info("{}{}", GetTag(channel), message);
}

void Log(ZelqDebug channel, const std::type_info& target, std::string_view message) {
    if (IsEnabled(channel)) Log(channel, TypeName(target).append(message));
}

void Warning(ZelqDebug channel, std::string_view message) { dentwell::Log::Warning("{}{}", GetTag(channel), message); }

void Error(ZelqDebug channel, std::string_view message) { dentwell::Log::Error("{}{}", GetTag(channel), message); }

void Exception(ZelqDebug channel, std::string_view message, const std::exception& e) {
    CatchedException::Log(GetTag(channel).append(message), e);
}

}  // namespace ZelqDebugExtensions

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : Error("{} {} - {}", prefix, TypeName(typeid(e)), e.what()) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    dentwell::Log::Write(dentwell::Log::Level::Error, CatchedException(prefix, e).what());
}

}  // namespace dentwell::Zelq
