/*
 * Passes events from AnalyticsManager on to the event analytics service. Subscribe attaches Log to
 * the manager's event and makes the first sampling draw; Log then turns fields into typed
 * parameters, and gives screen views a form of their own. The sampling result lives in the run
 * state and affects only screen views.
 */
#include "services/analytics/analytics_backend.h"

#include "framework/log/zelq_debug.h"
#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "services/analytics/event_parameters.h"
#include "services/remote_config/remote_config.h"

namespace dentwell::AnalyticsBackend {

namespace {

// The first letter is Cyrillic, and must stay so to match the server's key.
constexpr std::string_view kSamplingKey = "СuttingScreenViewEvent";

struct State {
    bool collectScreenView = true;
};

const Hook kSubscribe{Phase::AfterFirstScene, "analytics backend", &Subscribe};

std::vector<EventParameter> ParametersOf(const EventFields& fields) {
    std::vector<EventParameter> parameters;
    for (const auto& [name, value] : fields) {
        // An integer such as 2147483648 is refused. The exception leaves before LogEvent is
        // called, so the whole event is dropped and not just the field.
        if (value.GetKind() == Node::Kind::Integer && !std::in_range<std::int32_t>(value.AsInt())) {
            throw Error("The field {} does not fit 32 bits", name);
        }
        parameters.push_back(GetParameter(name, value));
    }
    return parameters;
}

// Takes the fields by value because the message is erased from them: it becomes the screen name
// and must not be sent a second time. Its text is copied out before the erase makes the iterator
// invalid.
void LogScreenView(EventFields fields) {
    const auto message = std::ranges::find(fields, AnalyticsManager::default_field_name, &Node::Entry::first);
    if (message == fields.end()) throw Error("A screen view has no message");
    std::vector<EventParameter> parameters{{EventAnalytics::kScreenClassParameter, "game.scene"},
                                           {EventAnalytics::kScreenNameParameter, FieldText(message->second)}};
    fields.erase(message);
    std::ranges::move(ParametersOf(fields), std::back_inserter(parameters));
    EventAnalytics::Get().LogEvent(EventAnalytics::kScreenViewEvent, parameters);
}

}  // namespace

void Subscribe() {
    dentwell::Log::Info("AnalyticsBackend: subscribed");
    // Removing first keeps a repeated Subscribe from having each event sent twice.
    AnalyticsManager::OnLogEvent().Remove(&Log);
    AnalyticsManager::OnLogEvent().Add(&Log);
    RefreshCollectScreenViewEvent();
    Zelq::RemoteConfig::Update(&RefreshCollectScreenViewEvent);
}

void Log(const std::string& eventName, const EventFields& fields) {
    const std::string_view name = FirstCharacters(eventName, AnalyticsManager::event_name_limit);
    Zelq::TryLogged("AnalyticsBackend", [&] {
        // A screen event with no fields has no name to report, so it goes out as an ordinary event
        // and is not subject to sampling.
        if (fields.empty() || name != EnumName(AnalyticsEvents::LogScreen)) {
            EventAnalytics::Get().LogEvent(name, ParametersOf(fields));
        } else if (RunState<State>().collectScreenView) {
            LogScreenView(fields);
        }
    });
}

void RefreshCollectScreenViewEvent() {
    const int oneIn = Zelq::RemoteConfig::GetInt(kSamplingKey, screenViewReduceFactor);
    // At 1 or below everything is collected and no number is drawn. Above that, the run is
    // included only when the draw gives 0, so a larger value means fewer runs. The default of 1
    // collects all.
    RunState<State>().collectScreenView = oneIn <= 1 || Random().Range(0, oneIn) == 0;
}

}  // namespace dentwell::AnalyticsBackend
