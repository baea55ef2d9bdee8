/*
 * Writes analytics events to the event journal and takes the session id from the run's start date.
 */
#include "platform/core/run_state.h"
#include "platform/outside/event_analytics.h"
#include "platform/outside/event_journal.h"
#include "platform/scene/engine.h"

namespace dentwell {

namespace {

class LocalEventAnalytics final : public EventAnalytics {
public:
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override {
        std::vector<Node::Entry> entries;
        for (const EventParameter& parameter : parameters) {
            // The value is a variant, and the generic lambda builds the entry from whichever type
            // it holds.
            std::visit([&](const auto& value) { entries.emplace_back(parameter.name, value); }, parameter.value);
        }
        AppendToJournal("analytics", name, Node::Map(std::move(entries)));
    }

    std::optional<std::int64_t> SessionId() const override {
        // Rounded down to whole milliseconds. It follows the start date alone, so runs with the
        // same start date share an id.
        return std::chrono::floor<std::chrono::milliseconds>(Engine::Options().startDate.time_since_epoch()).count();
    }
};

}  // namespace

EventAnalytics& EventAnalytics::Get() { return RunState<LocalEventAnalytics>(); }

}  // namespace dentwell
