#include "platform/core/text.h"
#include "platform/outside/event_journal.h"
#include "platform/prelude.h"
#include "platform/storage/files.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// The analytics and attribution events in the local journal, each name with the parameters of every time it was
/// sent, oldest first: `expect events.level_complete.length == 1`.
Node ReadEvents() {
    std::vector<std::pair<std::string, std::vector<Node>>> byName;
    FinishJournal();
    const std::string lines = Files::Read(Files::DataFolder() / "events.jsonl").value_or("");
    for (const std::string_view line : Split(lines, '\n')) {
        if (line.empty()) continue;
        const Node event = Node::FromJson(line);
        const std::string name = event["event"].AsString();
        auto found = std::ranges::find(byName, name, &std::pair<std::string, std::vector<Node>>::first);
        if (found == byName.end()) found = byName.insert(byName.end(), {name, {}});
        found->second.push_back(event["parameters"]);
    }
    std::vector<Node::Entry> entries;
    entries.reserve(byName.size());
    for (auto& [name, sent] : byName) entries.emplace_back(name, Node::List(std::move(sent)));
    return Node::Map(std::move(entries));
}

const Printable kEvents{"events", &ReadEvents};

}  // namespace
}  // namespace dentwell::playtest
