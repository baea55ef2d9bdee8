/*
 * Connects the attribution client and copies the install record it returns into the event
 * analytics and the preferences. InitAttribution reports the start, creates the object that
 * reconnects after a pause, loads the settings and hands them to Connect. The record comes in
 * through HandleAnswer, which counts empty answers as failed attempts. Two preference keys keep
 * the record and the installer name from being sent again in later runs, while the attempt count,
 * the received flag and the events live in the run's state.
 */
#include "services/attribution/attribution_provider.h"

#include "platform/device/device.h"
#include "platform/outside/event_analytics.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "services/analytics/app_installer_ref.h"
#include "services/attribution/attribution_init_tracker.h"

namespace dentwell {

namespace {
const Registered<AttributionSettings> kTypes;
}

void AttributionSettings::Describe(Fields& fields) {
    fields.Optional("androidKey", androidKey);
    fields.Optional("iOSKey", iOSKey);
    fields.Optional("limitTracking", limitTracking);
    fields.Optional("sendAttributionInfo", sendAttributionInfo);
    fields.Optional("sendInstallerName", sendInstallerName);
    fields.Optional("appStoreType", appStoreType);
}

namespace AttributionProvider {

namespace {

using AttributionInitTracker::TrackCustomStage;

constexpr std::string_view kFirstOpenCompleteKey = "AttributionFirstOpenComplete";
constexpr std::string_view kRecordStage = "attributionInfo";
constexpr const char* kNetworkKey = "ad_network";
constexpr std::string_view kOrganicNetwork = "organic";

/// Connects again each time the application comes back to the front.
class AttributionCallbackObject : public Component {
    void OnApplicationPause(bool paused) override {
        if (const auto settings = Settings(); settings && !paused)
            AttributionClient::ForKey(settings->androidKey).Connect();
    }
};

struct State {
    Ref<AttributionCallbackObject> callbackObject;
    int attempts = 0;
    bool IsAttributionInfoRecieved = false;
    Event<> OnInitialized;
    Event<const AttributionRecord&> OnAttributionInfoRecieved;
};

State& state() { return RunState<State>(); }

void SetOrganicUser(const AttributionRecord& record) {
    // A record without the network key leaves the stored value alone. With it, "organic" stores 1
    // and another network stores 0, which IsOrganicUser reads back.
    if (record.contains(kNetworkKey)) Preferences::SetInt(OrganicKey, record.at(kNetworkKey) == kOrganicNetwork);
}

void SendOnlyAdNetwork(const AttributionRecord& record) {
    if (!record.contains(kNetworkKey)) return;
    const std::string& network = record.at(kNetworkKey);
    EventAnalytics::Get().LogEvent(network == kOrganicNetwork ? "OrganicUser" : "NotOrganicUser",
                                   {{kNetworkKey, network}});
}

void HandleAnswer(const AttributionRecord& answer) {
    // An empty record is a failed attempt and not an end: the first-open key stays unset, so a
    // later start can ask again.
    if (answer.empty()) {
        // The increment happens inside the log call and the next line reads the new value, so the
        // first failure is attempt 1 in both.
        Log::Info("Attribution: no record at attempt {}", ++state().attempts);
        return TrackCustomStage(kRecordStage, "attempt_fail", fmt::format("attempt_{}", state().attempts));
    }
    state().attempts = 0;
    AttributionRecord record = answer;
    // Erased from the copy before the loop below, so the identifier reaches neither the log, the
    // analytics nor the listeners.
    record.erase("advertising_id");
    SetOrganicUser(record);
    std::vector<EventParameter> parameters;
    for (const auto& [key, value] : record) {
        Log::Info("Attribution: {} = {}", key, value);
        parameters.push_back({key, value});
    }
    EventAnalytics::Get().LogEvent("InstallAttributionInfo", parameters);
    TrackCustomStage(kRecordStage, "received");
    SendOnlyAdNetwork(record);
    // Written after the events were handed over, so an exception before this line leaves the
    // request to be repeated.
    Preferences::SetInt(kFirstOpenCompleteKey, 1);
    state().IsAttributionInfoRecieved = true;
    OnAttributionInfoRecieved().Raise(record);
}

void SendAttributionInfo(AttributionClient& client) {
    if (Preferences::HasKey(kFirstOpenCompleteKey)) return;
    TrackCustomStage(kRecordStage, "start");
    state().attempts = 0;
    try {
        client.RequestAttributionInfo(&HandleAnswer);
    } catch (const std::exception& error) {
        TrackCustomStage(kRecordStage, "fail", error.what());
        Log::Warning("Attribution: the record could not be requested: {}", error.what());
    }
}

void SendInstallerNameEvent() {
    constexpr std::string_view InstallerNameKey = AppInstallerRef::InstallerNameKey;
    if (Preferences::HasKey(InstallerNameKey)) return;
    try {
        EventAnalytics::Get().LogEvent(InstallerNameKey,
                                       {{"Source", Device().installer}, {"Version", Device().version}});
        // The key follows the event, so an event that throws is tried again at the next start.
        Preferences::SetInt(InstallerNameKey, 1);
        Log::Info("Attribution: the installer event was sent");
    } catch (const std::exception& error) {
        Log::Warning("Attribution: the installer event was not sent: {}", error.what());
    }
}

void Connect(const AttributionSettings& settings) {
    AttributionClient& client = AttributionClient::ForKey(settings.androidKey);
    TrackCustomStage("network_connection", Device().reachable ? "connected" : "not_connected");
    client.SetAppStoreType(settings.appStoreType);
    if (settings.limitTracking) {
        Log::Info("Attribution: opted in by consent: {}", client.OptInOutUsingConsent());
    } else {
        client.OptIn();
        Log::Info("Attribution: opted in");
    }
    client.Connect();
    // The init stage counts as a success once the connect call has returned without an exception.
    // The record and the installer event report their own failures.
    AttributionInitTracker::TrackInitComplete();
    OnInitialized().Raise();
    // A second start does not call the same listeners again. One added after this line is not
    // called for this start.
    OnInitialized().Clear();
    if (settings.sendAttributionInfo) SendAttributionInfo(client);
    if (settings.sendInstallerName) SendInstallerNameEvent();
}

}  // namespace

void InitAttribution() {
    AttributionInitTracker::TrackInitStart();
    // A repeated call reuses the object, so a return to the front does not connect once for each
    // start.
    if (!state().callbackObject) {
        state().callbackObject =
            GameObject::Create("AttributionCallbackObject")->AddComponent<AttributionCallbackObject>();
        DontDestroyOnLoad(state().callbackObject->gameObject());
    }
    try {
        const Asset<AttributionSettings> settings = Settings();
        // The throw sends a missing file down the same path as a failed connection, so the caller
        // gets no exception and the failed stage carries this text.
        if (!settings) throw Error("The attribution settings were not found: create content/AttributionSettings.yaml");
        Connect(*settings);
    } catch (const std::exception& error) {
        Log::Error("Attribution: the start failed: {}", error.what());
        AttributionInitTracker::TrackInitFail(error.what());
    }
}

Asset<AttributionSettings> Settings() { return Resources::Load<AttributionSettings>("AttributionSettings"); }
bool IsOrganicUser() { return Preferences::GetInt(OrganicKey, 1) == 1; }
bool IsAttributionInfoRecieved() { return state().IsAttributionInfoRecieved; }
Event<>& OnInitialized() { return state().OnInitialized; }
Event<const AttributionRecord&>& OnAttributionInfoRecieved() { return state().OnAttributionInfoRecieved; }

}  // namespace AttributionProvider
}  // namespace dentwell
