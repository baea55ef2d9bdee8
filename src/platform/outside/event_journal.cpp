#include "platform/outside/event_journal.h"

#include <fstream>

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

    void Describe(Fields& fields) { fields.Optional("maxKilobytes", maxKilobytes); }
};

const DeviceSection<Journal> kSection{"analytics"};

void KeepNewest(const std::filesystem::path& file, std::size_t bytes) {
    const std::string lines = Files::Read(file).value_or("");
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(bytes, lines.size()));
    Files::WriteAtomically(file, lineEnd == std::string::npos ? "" : std::string_view(lines).substr(lineEnd + 1));
}

void AppendLine(const std::string& line, std::size_t maxBytes) {
    const std::filesystem::path file = Files::DataFolder() / "events.jsonl";
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::app) << line << std::endl)) throw Error("cannot write {}", file.string());
    if (std::filesystem::file_size(file) > maxBytes) KeepNewest(file, maxBytes / 2);
}

}  // namespace

void AppendToJournal(std::string_view service, std::string_view event, const Node& parameters) {
    Journal& journal = RunState<Journal>();
    if (journal.maxKilobytes <= 0) return;
    const auto time = std::chrono::floor<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
    const Node line = Node::Map({{"time", time}, {"service", service}, {"event", event}, {"parameters", parameters}});
    try {
        AppendLine(line.ToJson(), static_cast<std::size_t>(journal.maxKilobytes) * 1024);
    } catch (const std::exception& error) {
        if (!std::exchange(journal.hasFailed, true)) Log::Warning("Events are being lost: {}", error.what());
    }
}

}  // namespace dentwell
