/*
 * Applies a list of described fields to content without knowing their types, since each entry
 * carries a pointer to its value and a table of typed functions. Reading marks entries as given,
 * and CheckRequired later relies on those marks.
 */
#include "platform/content/fields.h"

#include <algorithm>

#include "platform/core/error.h"

namespace dentwell {

void Fields::Read(const Node& map, const Reading& reading) {
    for (const auto& [name, value] : map.Entries()) {
        // Caught for each entry, so in lenient data one bad field does not stop the rest from
        // being read.
        try {
            ReadEntry(name, value, reading);
        } catch (const ContentError&) {
            if (!reading.lenient) throw;
        }
    }
}

void Fields::ReadEntry(std::string_view name, const Node& value, const Reading& reading) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end()) {
        std::string known;
        for (const Entry& other : entries) known.append(known.empty() ? "" : ", ").append(other.name);
        value.Fail(fmt::format("unknown field '{}' (there are: {})", name, known));
    }
    if (value.IsNull()) return;
    Reading inner = reading;
    // A second Read on the same list, naming a field again, counts as overriding it.
    inner.overriding |= entry->given;
    entry->access->read(value, entry->value, inner);
    entry->given = true;
}

void Fields::CheckRequired(const Node& where) const {
    for (const Entry& entry : entries) {
        if (entry.required && !entry.given) where.Fail(fmt::format("the field '{}' is required", entry.name));
    }
}

Node Fields::Write() const {
    std::vector<Node::Entry> written;
    written.reserve(entries.size());
    for (const Entry& entry : entries) written.emplace_back(entry.name, entry.access->write(entry.value));
    return Node::Map(std::move(written));
}

void Fields::CopyTo(const Fields& target, const CloneMap& clones) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries pair up by position, not by name; `at` throws if the target's list is shorter.
        entries[i].access->copy(entries[i].value, target.entries.at(i).value, clones);
    }
}

// The pointer leads into this list, so it is valid only while the list lives and gains no
// operations.
const std::function<void(const Node&)>* Fields::FindOperation(std::string_view name) const {
    for (const auto& [operationName, perform] : operations) {
        if (operationName == name) return &perform;
    }
    return nullptr;
}

}  // namespace dentwell
