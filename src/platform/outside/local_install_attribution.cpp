/*
 * Plays the attribution service from the `attribution` device settings. Connections and
 * impressions pass through Send, which writes them to the journal only while the client is opted
 * in. Requests for the attribution run as a routine on the outside host and are answered whether
 * or not the client has opted in.
 */
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/outside/ad_mediation.h"
#include "platform/outside/event_journal.h"
#include "platform/outside/install_attribution.h"
#include "platform/outside/outside_host.h"

namespace dentwell {

namespace {

constexpr float kAnswerDelay = 0.5f;  // seconds
constexpr float kRetryDelay = 5;      // seconds
constexpr int kMaxAnswers = 5;

struct LocalAttributionSettings {
    std::optional<AttributionRecord> record;  // organic when not given
    int emptyAnswers = 0;

    void Describe(Fields& fields) {
        fields.Optional("record", record);
        fields.Optional("emptyAnswers", emptyAnswers);
    }
};

const DeviceSection<LocalAttributionSettings> kSection{"attribution"};

Routine Answer(Callback<const AttributionRecord&> answer) {
    const LocalAttributionSettings& settings = RunState<LocalAttributionSettings>();
    // With emptyAnswers at 2 and the network reachable, the callback gets an empty record after
    // 0.5 s and 5.5 s, and the real one after 10.5 s. If no attempt qualifies, it gets five empty
    // records and the routine ends.
    for (int attempt = 0; attempt < kMaxAnswers; ++attempt) {
        co_await RealSeconds(attempt == 0 ? kAnswerDelay : kRetryDelay);
        if (Device().reachable && attempt >= settings.emptyAnswers) {
            answer(settings.record.value_or(AttributionRecord{{"ad_network", "organic"}}));
            co_return;
        }
        answer({});
    }
}

class LocalAttributionClient final : public AttributionClient {
public:
    void SetAppStoreType(AppStoreType type) override { store = type; }
    void OptIn() override { optedIn = true; }
    bool OptInOutUsingConsent() override {
        // Assigns and returns the new state. Any consent but Accepted opts the client out, even
        // after an earlier OptIn.
        return optedIn = AdMediation::Get().settings.userConsent == AdConsent::Accepted;
    }
    void Connect() override { Send("connect", Node::Map({{"store", EnumName(store)}})); }
    void RequestAttributionInfo(Callback<const AttributionRecord&> answer) override {
        OutsideHost().StartRoutine(Answer(std::move(answer)));
    }
    void ReportMediationImpression(std::string_view json) override { Send("impression", Node::FromJson(json)); }

private:
    void Send(std::string_view event, const Node& parameters) const {
        if (optedIn) AppendToJournal("attribution", event, parameters);
    }

    AppStoreType store = AppStoreType::unspecified;
    bool optedIn = false;
};

}  // namespace

AttributionClient& AttributionClient::ForKey(const std::string& key) {
    // The first use of a key creates its client, with its own store and opt-in. A std::map leaves
    // its elements in place, so references handed out earlier stay valid as keys are added.
    return RunState<std::map<std::string, LocalAttributionClient>>()[key];
}

}  // namespace dentwell
