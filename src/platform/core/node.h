#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dentwell {

/// An immutable tree of plain data, cheap to copy: what YAML and JSON are read into and JSON is written from.
/// The `As` functions throw a `ContentError` with the node's file and line when it is of another kind.
class Node {
public:
    enum class Kind { Null, Bool, Integer, Real, String, List, Map };
    using Entry = std::pair<std::string, Node>;

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Node() = default;
    Node(bool value);
    template <std::integral T>
    Node(T value) : Node(Integer(static_cast<std::int64_t>(value))) {}
    Node(float value);
    Node(double value);
    Node(std::string text);
    Node(std::string_view text) : Node(std::string(text)) {}
    Node(const char* text) : Node(std::string(text)) {}
    static Node List(std::vector<Node> items = {});
    static Node Map(std::vector<Entry> entries = {});
    /// A scalar typed by its look, as YAML does for one without quotes.
    static Node Guess(std::string text);

    /// Both throw a `ContentError` on malformed text.
    static Node FromYaml(std::string_view text, std::string_view fileName);
    static Node FromJson(std::string_view text, std::string_view fileName = "JSON");
    /// One line, or indented when `pretty`.
    std::string ToJson(bool pretty = false) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }
    explicit operator bool() const { return !IsNull(); }

    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// Any scalar, as it was written.
    const std::string& AsString() const;
    /// A null node has no items and no entries.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    /// A null node when this is no map or lacks the key.
    const Node& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// A copy of this map with the key set, or removed.
    Node With(std::string_view key, Node value) const;
    Node Without(std::string_view key) const;

    /// Equal trees have equal hashes, wherever they were written.
    std::uint64_t Hash() const;
    bool operator==(const Node& other) const;
    /// Whether a text anywhere in the tree has a `$` in it.
    bool HasParameters() const;

    Place Where() const;
    Node At(Place place) const;
    /// Throws a `ContentError` that names this node's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    static Node Integer(std::int64_t value);
    static Node From(Data&& made);

    std::shared_ptr<const Data> data;
};

}  // namespace dentwell
