#pragma once

// The notations of the engine's own types. Included by fields.h.
#include "platform/content/fields.h"

namespace dentwell {

namespace detail {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, std::int64_t& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Node& value);
void ReadPlain(const Node& node, Vec2& value);  // vectors: a list, or one number for every axis
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
void ReadPlain(const Node& node, Quat& value);  // Euler angles
void ReadPlain(const Node& node, Color& value);
void ReadPlain(const Node& node, Curve& value);
void ReadPlain(const Node& node, Gradient& value);
void ReadPlain(const Node& node, LayerMask& value);
void ReadPlain(const Node& node, LayerIndex& value);
void ReadPlain(const Node& node, Template& value);

Node WriteFloats(const float* values, int count);
int ReadEnum(const Node& node, std::span<const EnumMember> members, bool allowNumber);
Found ReadReference(const Node& node, Cast cast, const std::type_info& wanted, const Reading& reading);
void ReadAuthoredCalls(const Node& node, AuthoredCalls& calls, const Reading& reading);
void CopyAuthoredCalls(const AuthoredCalls& from, AuthoredCalls& to, const CloneMap& clones);
void ReadRecord(const Node& node, Fields fields, const Reading& reading);

// The overloads take a non-const reference, which allows no conversion between numbers: an
// enumeration does not match the one for int and goes to its own codec. A type must not satisfy
// both this and Record, or the choice of codec would be ambiguous.
template <class T>
concept Plain = requires(const Node& node, T& value) {
    ReadPlain(node, value);
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// An element of a container is always written whole.
inline Reading Afresh(Reading reading) {
    reading.overriding = false;
    return reading;
}

}  // namespace detail

template <detail::Plain T>
struct FieldCodec<T> {
    static void Read(const Node& node, T& value, const Reading& reading) {
        // Lenient data must give a real text here. The failure is caught in Fields::Read, which
        // leaves the field at its old value.
        if (std::is_same_v<T, std::string> && reading.lenient && !node.IsString()) node.Fail("expected a text");
        detail::ReadPlain(node, value);
    }
    static Node Write(const T& value) {
        // Types that none of the branches covers are written as null.
        if constexpr (std::is_convertible_v<T, Node>) {
            return value;
        } else if constexpr (std::is_same_v<T, Color>) {
            return value.Hex();
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
            return detail::WriteFloats(&value[0], T::length());
        } else {
            return {};
        }
    }
};

/// By name; data from outside may give the number, which is also what is written.
template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(const Node& node, T& value, const Reading& reading) {
        value = static_cast<T>(detail::ReadEnum(node, EnumMembers<T>(), reading.lenient));
    }
    static Node Write(T value) { return static_cast<int>(value); }
};

template <detail::Record T>
struct FieldCodec<T> {
    // The list from Fields::Of holds pointers into `value`, so reading through the list fills in
    // the record itself. In Copy both lists come from the same Describe, which is what lets CopyTo
    // pair them by position.
    static void Read(const Node& node, T& value, const Reading& r) { detail::ReadRecord(node, Fields::Of(value), r); }
    static Node Write(const T& value) { return Fields::Of(value).Write(); }
    static void Copy(const T& from, T& to, const CloneMap& clones) { Fields::Of(from).CopyTo(Fields::Of(to), clones); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const Reading& reading) {
        value = detail::ReadReference(node, &detail::CastTo<T>, typeid(T), reading).template As<T>();
    }
    // A reference into the cloned tree is redirected to the matching clone, while one to something
    // outside keeps its target. So a cloned door refers to its own handle, but still to the same
    // shared room.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        Tracked* clone = clones(from.Life());
        to = clone ? Ref<T>(dynamic_cast<T*>(clone), clone->Life()) : from;
    }
};

template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, const Reading&) {
        // The static cast relies on ReadResource returning a resource of the kind it was asked
        // for.
        value = std::static_pointer_cast<T>(detail::ReadResource(node, detail::KindOf<T>()));
    }
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    // The argument types play no part in what was authored, so one pair of functions serves every
    // event; this needs Event to convert to AuthoredCalls.
    static constexpr auto Read = &detail::ReadAuthoredCalls;
    static constexpr auto Copy = &detail::CopyAuthoredCalls;
};

template <class T>
struct FieldCodec<std::optional<T>> {
    // A value already present is read in place, so an override can change part of it. Otherwise a
    // fresh one is filled first and only stored once it has been read without failure.
    static void Read(const Node& node, std::optional<T>& value, const Reading& reading) {
        if (value) return ReadField(node, *value, reading);
        T fresh{};
        ReadField(node, fresh, detail::Afresh(reading));
        value = std::move(fresh);
    }
    static Node Write(const std::optional<T>& value) { return value ? WriteField(*value) : Node(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(*from, *(to = T{}), clones);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // A list replaces the old one instead of adding to it: [4] over [1, 2] gives [4]. It is built
    // aside, so a failing item leaves the old list untouched.
    static void Read(const Node& node, std::vector<T>& value, const Reading& reading) {
        std::vector<T> items;
        for (const Node& itemNode : node.Items()) {
            T item{};
            ReadField(itemNode, item, detail::Afresh(reading));
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
    static Node Write(const std::vector<T>& value) {
        std::vector<Node> items;
        items.reserve(value.size());
        for (const T& item : value) items.push_back(WriteField(item));
        return Node::List(std::move(items));
    }
    // Elements are copied one at a time, since plain assignment would leave the references inside
    // them pointing at the originals.
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        for (const T& original : from) {
            T item{};
            CopyField(original, item, clones);
            to.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t Size>
struct FieldCodec<std::array<T, Size>> {
    // The length must match exactly; there are no defaults for missing elements.
    static void Read(const Node& node, std::array<T, Size>& value, const Reading& reading) {
        if (node.Items().size() != Size) node.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) ReadField(node.Items()[i], value[i], detail::Afresh(reading));
    }
    static void Copy(const std::array<T, Size>& from, std::array<T, Size>& to, const CloneMap& clones) {
        for (std::size_t i = 0; i < Size; ++i) CopyField(from[i], to[i], clones);
    }
};

/// Keys are texts or enumerations. An override adds to the map.
template <class Key, class T, class Compare>
struct FieldCodec<std::map<Key, T, Compare>> {
    using Map = std::map<Key, T, Compare>;

    static void Read(const Node& node, Map& value, const Reading& reading) {
        for (const auto& [name, item] : node.Entries()) {
            Key key{};
            ReadField(Node(name).At(item.Where()), key);
            // This has to be asked before `value[key]`, which creates the entry. A known key is
            // overridden in place and a new one read afresh: {b: 3, c: 4} over {a: 1, b: 2} gives
            // a 1, b 3 and c 4.
            const bool known = value.contains(key);
            ReadField(item, value[key], known ? reading : detail::Afresh(reading));
        }
    }
    static Node Write(const Map& value) {
        std::vector<Node::Entry> entries;
        // Keys of a node are texts, so an enumeration's key is written as its number in text form,
        // such as "2".
        for (const auto& [key, item] : value) entries.emplace_back(WriteField(key).AsString(), WriteField(item));
        return Node::Map(std::move(entries));
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, item] : from) CopyField(item, to[key], clones);
    }
};

}  // namespace dentwell
