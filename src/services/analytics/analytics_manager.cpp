/*
 * Checks events and raises them to whoever listens on OnLogEvent. Every form of logging ends in
 * the Log overload that takes a field list; LogEvent first parses its text into fields, and a
 * change of the active scene is turned into a screen event. The game mode and both events live in
 * one run state, whose construction also subscribes to scene changes.
 */
#include "services/analytics/analytics_manager.h"

#include "framework/log/zelq_debug.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"
#include "services/analytics/event_parameters.h"

namespace dentwell::AnalyticsManager {

namespace {

namespace Debug = Zelq::ZelqDebugExtensions;
constexpr auto kChannel = Zelq::ZelqDebug::Analytics;

void LogScreenView() {
    Scene& scene = SceneManager::ActiveScene();
    std::string name = scene.Name();
    if (name == Zelq::SceneLoaderBase::none_scene) return;
    // In mode 2 a scene named "Track" is logged as "Track_2". Listeners run afterwards and so see
    // the name with its suffix.
    if (game_mode() > 0) name += fmt::format("_{}", game_mode());
    Zelq::TryLogged(kChannel, "OnScreenViewLog", [&] { OnScreenViewLog().Raise(name, scene); });
    // Tested after the listeners, since one of them may have emptied the name.
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

struct State {
    State() { SceneManager::OnActiveSceneChanged().Add(&LogScreenView); }

    int game_mode = 0;
    Event<const std::string&, const EventFields&> OnLogEvent;
    Event<std::string&, Scene&> OnScreenViewLog;
};

bool CheckCharacters(std::string_view name) {
    if (name.find_first_of(" :.") == std::string_view::npos) return true;
    Debug::Error(kChannel,
                 fmt::format("Invalid parameter name: Param names may only contain alphanumeric characters and "
                             "underscores '_', and must start with an alphabetic character.\nName: {}",
                             name));
    return false;
}

/// Catches, while the game is being developed, the names that the service would drop without a word.
bool CheckNames(const std::string& eventName, const EventFields& fields) {
    return CheckCharacters(eventName) && std::ranges::all_of(fields, &CheckCharacters, &Node::Entry::first);
}

// Types a value by its look: "12" becomes an integer and "1.5" a float. "1.2.3" and "-5" stay
// text, the latter because a minus sign is not among the accepted characters.
Node ValueFromText(std::string_view text) {
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return text;
    // Whole numbers too large for an int stay text, which also keeps them from failing the 32-bit
    // check in AnalyticsBackend.
    if (const auto whole = ParseInt(text)) return std::in_range<int>(*whole) ? Node(*whole) : Node(text);
    // Requiring exactly one dot keeps an overlong row of digits from turning into a rounded float.
    const auto real = std::ranges::count(text, '.') == 1 ? ParseNumber(text) : std::nullopt;
    return real ? Node(static_cast<float>(*real)) : Node(text);
}

// "lvl:3;done" gives lvl as the integer 3 and message as the text "done". A lone piece is never
// converted, so "5" remains text, and anything after a second colon is ignored.
EventFields FieldsFromText(std::string_view text) {
    EventFields fields;
    for (const std::string_view part : Split(text, field_separator)) {
        std::vector<std::string_view> pieces = Split(part, value_separator);
        // Empty pieces are dropped, so ":x" counts as the single piece "x" and a trailing ";" adds
        // no field.
        std::erase(pieces, std::string_view());
        if (pieces.empty()) continue;
        const std::string_view name = pieces.size() == 1 ? default_field_name : pieces[0];
        // Two parts without a name collide here too, as both would be "message". The exception
        // reaches the caller of LogEvent.
        if (std::ranges::count(fields, name, &Node::Entry::first)) throw Error("The field {} is given twice", name);
        fields.emplace_back(name, pieces.size() == 1 ? Node(pieces[0]) : ValueFromText(Trim(pieces[1])));
    }
    return fields;
}

}  // namespace

void Log(const EventName& event, const EventFields& fields) {
    const std::string& name = event.text;
    // The name fits exactly when cutting it to the limit leaves it unchanged. Longer names are
    // refused, not shortened.
    if (name.empty() || FirstCharacters(name, event_name_limit) != name) {
        return Debug::Error(kChannel, fmt::format("Invalid parameter name: Param names can be 1..{} characters long!",
                                                  event_name_limit));
    }
    if (Device().debugBuild) {
        Debug::Log(kChannel, "{} {}", name, ConvertFieldsToString(fields));
        // In a debug build a bad name stops the event; other builds skip this check.
        if (!CheckNames(name, fields)) return;
    }
    // Elsewhere than on mobile nothing is raised, so listeners such as AnalyticsBackend receive no
    // events.
    if (Device().mobile) Zelq::TryLogged(kChannel, "Log Event", [&] { OnLogEvent().Raise(name, fields); });
}

void Log(const EventName& event, std::string_view fieldName, const Node& value) {
    Log(event, EventFields{Node::Entry(fieldName, value)});
}

void LogEvent(const EventName& event, std::string_view message) { Log(event, FieldsFromText(message)); }

void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

std::string ConvertFieldsToString(const EventFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += name + value_separator + FieldText(value);
    }
    return text;
}

// Returned by reference, so callers set the mode by assigning to it.
int& game_mode() { return RunState<State>().game_mode; }
Event<const std::string&, const EventFields&>& OnLogEvent() { return RunState<State>().OnLogEvent; }
Event<std::string&, Scene&>& OnScreenViewLog() { return RunState<State>().OnScreenViewLog; }

}  // namespace dentwell::AnalyticsManager
