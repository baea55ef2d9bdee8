#include "platform/core/ref.h"

#include <deque>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace dentwell {
namespace {

/// A living thing's cell holds its stamp. Cells are reused but never freed, so a stale handle can always look.
struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
    std::uint64_t lastStamp = 1;
};

Cells& TheCells() {
    static Cells* const cells = new Cells;
    return *cells;
}

}  // namespace

Tracked::Tracked() {
    Cells& cells = TheCells();
    if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back());
    std::uint64_t* cell = cells.unused.back();
    cells.unused.pop_back();
    *cell = ++cells.lastStamp;
    life = {cell, *cell};
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    if (!life.IsAlive()) return;
    auto* cell = const_cast<std::uint64_t*>(life.cell);
    *cell = 0;
    TheCells().unused.push_back(cell);
}

void detail::ThrowEmpty(const std::type_info& handle) { throw Error("used an empty {}", TypeName(handle)); }

}  // namespace dentwell
