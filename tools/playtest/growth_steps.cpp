// Steps that find what a long evening of play leaves behind.
#include <malloc.h>

#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "player.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dentwell::playtest {
namespace {

struct Marked {
    Node stats;
};

/// Unlike the resident size, it falls again with every block that is freed.
std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

Node Repeat(Player& player, const Arguments& words) {
    for (int round = RoundToInt(words.Number(0)); round > 0; --round) {
        for (const std::string_view step : Split(words.Text(1), ';')) Perform(player, Arguments(step));
    }
    return {};
}

Node Mark(Player&, const Arguments&) { return RunState<Marked>().stats = Print("stats"); }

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
const Printable kHeap{"stats", [] { return Node::Map({{"heap_kb", HeapBytes() / 1024}}); }};

}  // namespace
}  // namespace dentwell::playtest
