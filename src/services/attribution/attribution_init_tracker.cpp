/*
 * Sends one analytics event for each reported stage of the attribution start, with the time,
 * network state and session it happened in. TrackInitStart stores the start time in the run's
 * state and the later stages measure from it, so it has to be called first.
 */
#include "services/attribution/attribution_init_tracker.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "services/analytics/event_parameters.h"
#include "services/attribution/attribution_provider.h"

namespace dentwell::AttributionInitTracker {

namespace {

struct State {
    std::optional<float> startTime;  // unscaled seconds
};

float GetTimeSinceInit() {
    const std::optional<float> startTime = RunState<State>().startTime;
    if (!startTime) Log::Warning("Attribution: a stage is reported before the start");
    // A stage without a start still goes out, with 0 as its age. A start at 2.5 s and a stage at 4
    // s give 1.5.
    return startTime ? Time::UnscaledNow() - *startTime : 0;
}

std::string_view GetNetworkStatus() { return Device().reachable ? "online" : "offline"; }

std::string GetSessionId() {
    const std::optional<std::int64_t> id = EventAnalytics::Get().SessionId();
    return id ? std::to_string(*id) : "unknown";
}

void SendStatusEvent(std::string_view stage, std::string_view status, std::string_view message) {
    const std::vector<EventParameter> parameters{
        GetParameter("sdk_version", AttributionProvider::Version),
        GetParameter("stage_name", stage),
        GetParameter("stage_status", status),
        GetParameter("since_init_time", GetTimeSinceInit()),
        GetParameter("since_startup_time", Time::UnscaledNow()),
        GetParameter("platform", "Android"),
        GetParameter("network_status", GetNetworkStatus()),
        GetParameter("session_id", GetSessionId()),
        GetParameter("message", message),
    };
    EventAnalytics::Get().LogEvent(EventName, parameters);
    Log::Info("Attribution: {} {} at {:.2f} s: {}", stage, status, Time::UnscaledNow(), message);
}

}  // namespace

void TrackInitStart() {
    // Stored before the event is sent, because sending reads it back: the start stage then reports
    // an age near 0 and logs no warning.
    RunState<State>().startTime = Time::UnscaledNow();
    TrackCustomStage("init", "start");
}

void TrackInitComplete() { TrackCustomStage("init", "success"); }

void TrackInitFail(std::string_view message) { TrackCustomStage("init", "fail", message); }

void TrackCustomStage(std::string_view stage, std::string_view status, std::string_view message) {
    SendStatusEvent(stage, status, message);
}

}  // namespace dentwell::AttributionInitTracker
