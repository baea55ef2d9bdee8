#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// What the analytics have recorded, oldest first: a custom event by its message, any other by its name.
Node ReadEvents() {
    std::vector<Node> events;
    const std::string lines = Files::Read(Engine::Options().dataFolder / "events.jsonl").value_or("");
    for (const std::string_view line : Split(lines, '\n')) {
        if (line.empty()) continue;
        const Node event = Node::FromJson(line);
        const Node& message = event["parameters"]["message"];
        events.push_back(event["event"] == Node("Custom") && !message.IsNull() ? message : event["event"]);
    }
    return Node::List(std::move(events));
}

const Printable kEvents{"events", &ReadEvents};

}  // namespace
}  // namespace dentwell::playtest
