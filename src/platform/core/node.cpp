/*
 * Keeps each node's content in a shared block that is not altered once a `Node` holds it, so
 * copying a node copies a pointer and an edit builds a new block around the same children. Values
 * are made through `From`, which derives the hash and the `$` flag from children that are already
 * complete. `At` copies a block to give it a place and leaves both as they were. Readers check the
 * kind first and report a mismatch through `Fail`, which adds the place if there is one.
 */
#include "platform/core/node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace dentwell {

// One layout serves every kind, and fields a kind has no use for keep their defaults, so equality
// can compare them regardless. A Bool lives in `integer` as 0 or 1; an Integer fills `number` as
// well, so `AsDouble` needs no conversion.
struct Node::Data {
    Kind kind = Kind::Null;
    std::string text;
    std::int64_t integer = 0;
    double number = 0;
    std::vector<Node> items;
    std::vector<Entry> entries;
    Place place;
    std::uint64_t hash = 0;
    bool hasParameters = false;
};

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t more) { return (hash ^ more) * 0x100000001b3 + (hash >> 29); }

[[noreturn]] void FailExpecting(const Node& node, std::string_view wanted) {
    const std::string found = node.IsNull()   ? "nothing"
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : fmt::format("'{}'", node.AsString());
    node.Fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace

Node Node::From(Data&& made) {
    const std::hash<std::string> hashText;
    // The kind seeds the hash, so the text "1" and the integer 1 start apart. The place is left
    // out. `std::hash` is only promised to be stable within one run of the program.
    made.hash = Mix(static_cast<std::uint64_t>(made.kind), hashText(made.text));
    made.hasParameters = Contains(made.text, "$");
    for (const Node& item : made.items) {
        made.hash = Mix(made.hash, item.Hash());
        made.hasParameters |= item.HasParameters();
    }
    for (const auto& [key, value] : made.entries) {
        made.hash = Mix(Mix(made.hash, hashText(key)), value.Hash());
        made.hasParameters |= Contains(key, "$") || value.HasParameters();
    }
    Node node;
    node.data = std::make_shared<const Data>(std::move(made));
    return node;
}

Node::Node(bool value) : Node(From({.kind = Kind::Bool, .text = value ? "true" : "false", .integer = value})) {}

// Through its shortest spelling, so that 0.1f is written as 0.1.
Node::Node(float value) : Node(ParseNumber(fmt::format("{}", value)).value_or(value)) {}

Node::Node(double value) : Node(From({.kind = Kind::Real, .text = fmt::format("{}", value), .number = value})) {}

Node::Node(std::string text) : Node(From({.kind = Kind::String, .text = std::move(text)})) {}

Node Node::Integer(std::int64_t value) {
    return From({Kind::Integer, std::to_string(value), value, static_cast<double>(value)});
}

Node Node::List(std::vector<Node> items) { return From({.kind = Kind::List, .items = std::move(items)}); }

Node Node::Map(std::vector<Entry> entries) { return From({.kind = Kind::Map, .entries = std::move(entries)}); }

Node Node::Guess(std::string text) {
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, or 12 would end up as a Real. The original spelling is kept,
    // so 1.50 still reads back as 1.50 but does not equal 1.5.
    if (const auto whole = ParseInt(text)) {
        return From({Kind::Integer, std::move(text), *whole, static_cast<double>(*whole)});
    }
    if (const auto number = ParseNumber(text)) return From({Kind::Real, std::move(text), 0, *number});
    return text;
}

Node::Kind Node::GetKind() const { return data ? data->kind : Kind::Null; }

bool Node::AsBool() const {
    if (GetKind() != Kind::Bool) FailExpecting(*this, "true or false");
    return data->integer != 0;
}

std::int64_t Node::AsInt() const {
    if (GetKind() == Kind::Integer) return data->integer;
    // A Real passes if nothing is lost: 3.0 gives 3, while 3.5 fails. Below 2^53 a double holds
    // every integer exactly; the bound also turns away infinity and keeps the cast in range.
    const bool whole = IsNumber() && data->number == std::floor(data->number) && std::abs(data->number) < 0x1p53;
    if (!whole) FailExpecting(*this, "a whole number");
    return static_cast<std::int64_t>(data->number);
}

double Node::AsDouble() const {
    if (!IsNumber()) FailExpecting(*this, "a number");
    return data->number;
}

const std::string& Node::AsString() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return data->text;
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) FailExpecting(*this, "a list");
    return data->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) FailExpecting(*this, "a map");
    return data->entries;
}

const Node& Node::operator[](std::string_view key) const {
    // Gives the returned reference something lasting to point at, so chained lookups can run
    // through a missing key and end in a null node.
    static const Node kNothing;
    if (!data) return kNothing;
    const auto found = std::ranges::find(data->entries, key, &Entry::first);
    return found == data->entries.end() ? kNothing : found->second;
}

bool Node::Has(std::string_view key) const {
    return data && std::ranges::find(data->entries, key, &Entry::first) != data->entries.end();
}

Node Node::With(std::string_view key, Node value) const {
    // `Entries` is empty for a null node, so setting a key there starts a new map; a list or
    // scalar throws. An existing key keeps its position.
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return From({.kind = Kind::Map, .entries = std::move(entries), .place = Where()});
}

Node Node::Without(std::string_view key) const {
    if (!Has(key)) return *this;
    std::vector<Entry> entries = data->entries;
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
    return From({.kind = Kind::Map, .entries = std::move(entries), .place = Where()});
}

std::uint64_t Node::Hash() const { return IsNull() ? 0 : data->hash; }

bool Node::operator==(const Node& other) const {
    if (data == other.data || (IsNull() && other.IsNull())) return true;
    // The kind is compared before `data` is followed, since one side may still be null here. Order
    // counts: maps with the same entries in another order are unequal.
    return Hash() == other.Hash() && GetKind() == other.GetKind() && data->text == other.data->text &&
           data->items == other.data->items && data->entries == other.data->entries;
}

bool Node::HasParameters() const { return data && data->hasParameters; }

Node::Place Node::Where() const { return data ? data->place : Place(); }

Node Node::At(Place place) const {
    // A null node gets a block too, so that even an absent value can say where it was expected.
    auto placed = data ? std::make_shared<Data>(*data) : std::make_shared<Data>();
    placed->place = std::move(place);
    Node node;
    node.data = std::move(placed);
    return node;
}

void Node::Fail(std::string_view problem) const {
    const Place place = Where();
    if (!place.file) throw ContentError("{}", problem);
    throw ContentError("{}:{}: {}", *place.file, place.line, problem);
}

}  // namespace dentwell
