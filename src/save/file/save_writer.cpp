/*
 * Serializes a PlayerData_Storage into the stream that ObjectGraph reads back. Write puts the
 * header, the game's library and the root object, then works off a queue: a record or list leaves
 * a reference with a fresh id and queues its body, while numbers, strings and enums are written in
 * place. The queued functions hold references into the data, so it must stay unchanged until Write
 * returns. Ids and known classes belong to one stream, so each save takes a new Writer.
 */
#include <functional>
#include <map>
#include <queue>

#include "save/file/nrbf.h"
#include "save/file/save_file.h"
#include "save/file/save_schema.h"

namespace dentwell {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using saved::Schema;

constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Appears only inside the names of lists. System classes carry no library id, so this library gets
// no record.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaderId = -1;
// Further ids count up from here: the root has 1, the library 2 and the next object 3.
constexpr std::int32_t kGameLibraryId = 2;

/// How a class record declares one of its members.
struct MemberType {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string name;
};

using Members = std::vector<std::pair<std::string_view, MemberType>>;

template <class T>
MemberType TypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return {BinaryType::Primitive, PrimitiveType::Boolean, "System.Boolean"};
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return {BinaryType::Primitive, PrimitiveType::Int32, "System.Int32"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {BinaryType::Primitive, PrimitiveType::Single, "System.Single"};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {BinaryType::String, {}, "System.String"};
    } else if constexpr (std::is_enum_v<T>) {
        return {BinaryType::Class, {}, std::string(saved::kEnumName<T>)};
    } else if constexpr (saved::Record<T>) {
        return {BinaryType::Class, {}, std::string(Schema<T>::kName)};
    } else if constexpr (saved::List<T>) {
        const MemberType element = TypeOf<typename T::value_type>();
        // The element's name and library are part of the list's name, so lists of different
        // elements count as different classes in BeginClass.
        std::string name = std::string(nrbf::kListPrefix) + element.name + ", ";
        name += element.kind == BinaryType::Class ? kGameLibrary : kSystemLibrary;
        return {BinaryType::SystemClass, {}, name + "]]"};
    } else {
        return TypeOf<typename T::value_type>();  // an optional record
    }
}

// Declares the `_items` member of a list; the array itself is written by BeginArray. Enums and
// records both take the last line.
MemberType ArrayOf(const MemberType& element) {
    if (element.kind == BinaryType::Primitive) return {BinaryType::PrimitiveArray, element.primitive, {}};
    if (element.kind == BinaryType::String) return {BinaryType::StringArray, {}, {}};
    return {BinaryType::Class, {}, element.name + "[]"};
}

/// Writes breadth first: a record holds references, and what they refer to follows later.
class Writer {
public:
    // Callable only on an rvalue, because it moves the bytes out and leaves the ids and classes
    // used up.
    std::string Write(const PlayerData_Storage& data) && {
        Put(RecordType::SerializationHeader, kRootId, kNoHeaderId, nrbf::kMajorVersion, nrbf::kMinorVersion);
        Put(RecordType::BinaryLibrary, kGameLibraryId);
        PutString(kGameLibrary);
        PutObject(kRootId, data);
        // The running function may queue more. That does not disturb it, since a push at the end
        // of the queue leaves references to its elements valid, and it is popped only after it
        // returns.
        for (; !pending.empty(); pending.pop()) pending.front()();
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Each argument takes as many bytes as its own type has, so a size must be cast to
    // std::int32_t before it is passed.
    template <class... T>
    void Put(T... numbers) {
        (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutString(std::string_view text) {
        std::size_t length = text.size();
        // The low seven bits go first, and the high bit says that more follow. A length of 300
        // becomes 0xAC 0x02, and an empty text a single zero byte.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    void PutTypeDetails(const MemberType& type) {
        // Has to match ReadTypeDetails field by field. Strings and string arrays have no details.
        if (type.primitive != PrimitiveType::None) Put(type.primitive);
        if (type.kind == BinaryType::Class || type.kind == BinaryType::SystemClass) PutString(type.name);
        if (type.kind == BinaryType::Class) Put(kGameLibraryId);
    }

    /// A class is described with its first object; later ones point back at that.
    void BeginClass(std::int32_t id, const MemberType& type, const std::function<Members()>& listMembers) {
        // The map holds the id of the first object of each class, which the reader uses to find
        // the layout again.
        const auto [first, isNew] = firstOfClass.try_emplace(type.name, id);
        if (!isNew) return Put(RecordType::ClassWithId, id, first->second);
        const bool isSystem = type.kind == BinaryType::SystemClass;
        // Asked for only here, so later objects of the class do not build the list.
        const Members members = listMembers();
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutString(type.name);
        Put(static_cast<std::int32_t>(members.size()));
        // Three passes, because the stream holds all names, then all kinds, then all details.
        for (const auto& [name, member] : members) PutString(name);
        for (const auto& [name, member] : members) Put(member.kind);
        for (const auto& [name, member] : members) PutTypeDetails(member);
        if (!isSystem) Put(kGameLibraryId);
    }

    void PutReference(std::function<void(std::int32_t id)> putObject) {
        // The id is fixed now and the body comes later, so deeply nested data does not nest in the
        // stream.
        const std::int32_t id = ++lastId;
        Put(RecordType::MemberReference, id);
        pending.emplace([id, putObject = std::move(putObject)] { putObject(id); });
    }

    template <class T>
    void PutValue(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            Put(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Put(RecordType::BinaryObjectString, ++lastId);
            PutString(value);
        } else if constexpr (std::is_enum_v<T>) {
            // An enum is an object with one member, written in place. Its id is negative but comes
            // from the same counter, so it meets no other: after 4 comes -5.
            BeginClass(-++lastId, TypeOf<T>(), [] { return Members{{"value__", TypeOf<std::int32_t>()}}; });
            Put(static_cast<std::int32_t>(value));
        } else if constexpr (saved::Record<T> || saved::List<T>) {
            PutReference([this, &value](std::int32_t id) { PutObject(id, value); });
        } else if (value) {
            PutValue(*value);
        } else {
            Put(RecordType::ObjectNull);
        }
    }

    template <saved::Record T>
    void PutObject(std::int32_t id, const T& record) {
        BeginClass(id, TypeOf<T>(), [&record] {
            Members members;
            // `Member` is deduced without const, as the comparisons in TypeOf need it.
            Schema<T>::Members(record, [&members]<class Member>(std::string_view name, const Member&) {
                members.emplace_back(name, TypeOf<Member>());
            });
            return members;
        });
        // Values carry no names, so this visit must follow the same order as the one that listed
        // the types.
        Schema<T>::Members(record, [&](std::string_view, const auto& member) { PutValue(member); });
    }

    template <saved::List T>
    void PutObject(std::int32_t id, const T& list) {
        BeginClass(id, TypeOf<T>(), [] {
            return Members{{"_items", ArrayOf(TypeOf<typename T::value_type>())},
                           {"_size", TypeOf<std::int32_t>()},
                           {"_version", TypeOf<std::int32_t>()}};
        });
        const auto size = static_cast<std::int32_t>(list.size());
        // Fills the place of `_items` with a reference; the two numbers below follow it at once as
        // `_size` and `_version`. The array is queued even for an empty list, with length 0.
        PutReference([this, &list, size](std::int32_t arrayId) {
            BeginArray(arrayId, size, TypeOf<typename T::value_type>());
            for (const auto& item : list) PutValue(item);
        });
        Put(size, size);  // as its version, as if filled one by one
    }

    void BeginArray(std::int32_t id, std::int32_t size, const MemberType& element) {
        // The record type already says that the elements are strings, so no details follow.
        if (element.kind == BinaryType::String) return Put(RecordType::ArraySingleString, id, size);
        if (element.kind == BinaryType::Primitive) {
            Put(RecordType::ArraySinglePrimitive, id, size);
        } else {
            constexpr std::int32_t kRank = 1;
            // The fields stand in the order in which ReadBinaryArray takes them. An array of kind
            // Single has no lower bounds.
            Put(RecordType::BinaryArray, id, nrbf::ArrayKind::Single, kRank, size, element.kind);
        }
        PutTypeDetails(element);
    }

    std::string bytes;
    std::int32_t lastId = kGameLibraryId;
    std::map<std::string, std::int32_t> firstOfClass;
    std::queue<std::function<void()>> pending;
};

}  // namespace

std::string EncodeSave(const PlayerData_Storage& data) { return Writer().Write(data); }

}  // namespace dentwell
