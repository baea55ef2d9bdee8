// Steps that find what a long evening of play leaves behind.
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/device/hardware.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

struct Marked {
    Node stats;
};

// Runs the whole list once a round: 2 and `a;b` perform a, b, a, b. A count of 0 or less performs
// nothing.
Node Repeat(Player& player, const Arguments& words) {
    for (int round = RoundToInt(words.Number(0)); round > 0; --round) {
        for (const std::string_view step : Split(words.Text(1), ';')) Perform(player, Arguments(step));
    }
    return {};
}

// A second mark replaces the first, so growth counts from the latest one.
Node Mark(Player&, const Arguments&) { return RunState<Marked>().stats = Print("stats"); }

// Now minus the mark, name by name: 1000 at the mark and 1300 now give 300, and a fall is
// negative.
Node Growth() {
    const Node now = Print("stats");
    std::vector<Node::Entry> growth;
    for (const auto& [name, before] : RunState<Marked>().stats.Entries())
        growth.emplace_back(name, now[name].AsDouble() - before.AsDouble());
    return Node::Map(std::move(growth));
}

const Step kRepeat{"repeat", &Repeat};
const Step kMark{"mark", &Mark};
const Printable kGrowth{"growth", &Growth};
const Printable kHeap{"stats", [] { return Node::Map({{"heap_kb", Hardware::HeapBytes() / 1024}}); }};

}  // namespace
}  // namespace dentwell::playtest
