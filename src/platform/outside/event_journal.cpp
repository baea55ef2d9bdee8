/*
 * Turns each event into one line of JSON and hands it to a file appender kept in the run's state.
 * The appender's failures are collected on the next call to either function, so a lost line is
 * noticed after the call that wrote it. `FinishJournal` is the way to have everything written
 * before the file is read.
 */
#include "platform/outside/event_journal.h"

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace dentwell {

namespace {

struct Journal {
    int maxKilobytes = 512;  // 0 keeps no journal
    bool hasFailed = false;
    std::unique_ptr<Files::Appender> appender;  // made with the first line, once the cap is known

    void Describe(Fields& fields) { fields.Optional("maxKilobytes", maxKilobytes); }

    // The failures are taken at each call, but `hasFailed` lets only the first one found in a run
    // reach the log.
    void Report() {
        if (!appender) return;
        const std::vector<std::string> failures = appender->TakeFailures();
        if (!failures.empty() && !std::exchange(hasFailed, true))
            Log::Warning("Events are being lost: {}", failures.front());
    }
};

const DeviceSection<Journal> kSection{"analytics"};

}  // namespace

void AppendToJournal(std::string_view service, std::string_view event, const Node& parameters) {
    Journal& journal = RunState<Journal>();
    if (journal.maxKilobytes <= 0) return;
    journal.Report();
    const auto time = std::chrono::floor<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
    const Node line = Node::Map({{"time", time}, {"service", service}, {"event", event}, {"parameters", parameters}});
    if (!journal.appender) {
        // The cap is fixed here, in bytes: 512 gives 524288. A later change of `maxKilobytes`
        // matters only if it falls to 0 or below, which stops new lines.
        journal.appender = std::make_unique<Files::Appender>(Files::DataFolder() / "events.jsonl",
                                                             static_cast<std::size_t>(journal.maxKilobytes) * 1024);
    }
    journal.appender->Append(line.ToJson() + "\n");
}

void FinishJournal() {
    Journal& journal = RunState<Journal>();
    if (!journal.appender) return;
    // Finishing comes before the report, so that a failure in the last lines is still told.
    journal.appender->Finish();
    journal.Report();
}

}  // namespace dentwell
