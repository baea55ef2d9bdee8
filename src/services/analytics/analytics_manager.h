#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/core/node.h"

namespace dentwell {

class Scene;

/// A member's name is the event's.
enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

/// In the order they are sent: `{{"lvl_id", 3}, {"completed", true}}`.
using EventFields = std::vector<Node::Entry>;

/// The sink that every event passes through. The game's own events go by way of `AnalyticsSender`.
namespace AnalyticsManager {

inline constexpr std::size_t event_name_limit = 40;
inline constexpr char field_separator = ';';
inline constexpr char value_separator = ':';
inline constexpr std::string_view default_field_name = "message";

/// Text, or a member of `AnalyticsEvents`.
struct EventName {
    EventName(AnalyticsEvents event) : text(EnumName(event)) {}
    template <std::convertible_to<std::string_view> Text>
    EventName(const Text& name) : text(std::string_view(name)) {}

    std::string text;
};

void Log(const EventName& event, const EventFields& fields = {});
void Log(const EventName& event, std::string_view fieldName, const Node& value);
/// With the one field "message", or with none when the text is empty.
template <std::convertible_to<std::string_view> Text>
void Log(const EventName& event, const Text& message) {
    if (std::string_view(message).empty()) return Log(event);
    Log(event, default_field_name, std::string_view(message));
}
/// With the fields written as "name:value;name:value".
void LogEvent(const EventName& event, std::string_view message);
void LogStartApplication();
std::string ConvertFieldsToString(const EventFields& fields);

/// Above 0 it is appended to screen names.
int& game_mode();
Event<const std::string&, const EventFields&>& OnLogEvent();
/// A listener may rewrite the screen's name, or empty it to have nothing logged.
Event<std::string&, Scene&>& OnScreenViewLog();

}  // namespace AnalyticsManager
}  // namespace dentwell
