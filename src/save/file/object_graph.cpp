/*
 * Parses a serialized object stream in one forward pass and fills an ObjectGraph from it.
 * ReadObject enters each object into the map under its id, and an object written inside another
 * leaves only a reference in its place. Class layouts are kept apart, so that objects of one class
 * share a layout. A failed check throws, so a graph exists only once the stream was read up to its
 * end record and its references, the root included, lead to objects.
 */
#include "save/file/object_graph.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/core/error.h"

namespace dentwell::nrbf {

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied from the stream as they lie");

// The deepest save, with every object written inside the one that refers to it, needs 8.
constexpr int kMaxDepth = 32;

// Serves for one ObjectGraph constructor. It only ever moves forward through `rest`, so the order
// of the read calls is the order of the fields in the stream.
class Parser {
public:
    Parser(std::string_view bytes, ObjectGraph& target) : rest(bytes), nullsLeft(bytes.size()), graph(target) {}

    void ReadStream() {
        if (Read<RecordType>() != RecordType::SerializationHeader) throw Error("it does not begin with a header");
        graph.root.id = Read<std::int32_t>();
        Read<std::int32_t>();  // the header's id
        const auto major = Read<std::int32_t>();
        const auto minor = Read<std::int32_t>();
        if (major != kMajorVersion || minor != kMinorVersion) throw Error("unknown version {}.{}", major, minor);
        // The returned references are dropped here, because ReadObject has already put the objects
        // into the map.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
    }

private:
    // All reading goes through here, so this one check keeps the parser inside its input.
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw Error("it ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        // Numbers start at any offset in the stream, so they are copied out and not read through a
        // cast pointer, which would need alignment.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t ReadCount() {
        const auto count = Read<std::int32_t>();
        if (count < 0) throw Error("a count is negative");
        return static_cast<std::size_t>(count);
    }

    /// The length comes first, seven bits to the byte.
    std::string_view ReadString() {
        // Five bytes of seven bits. The bytes 0x96 0x01 give 0x16 + (1 << 7) = 150. The sum has 64
        // bits because 35 would not fit into 32, and Take refuses a length beyond the input.
        constexpr int kMaxLengthBits = 35;
        std::uint64_t length = 0;
        for (int shift = 0; shift < kMaxLengthBits; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        throw Error("a text's length has no end");
    }

    /// A library may be announced before any record. Classes are told apart by name alone.
    RecordType NextRecord() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            Read<std::int32_t>();
            ReadString();
        }
        return type;
    }

    // Keeps the three types that a Value can hold. Other known types are stepped over by their
    // width, so that the next read starts at the right byte, and leave an OtherPrimitive.
    Value ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean:
                return Read<std::uint8_t>() != 0;
            case Int32:
                return Read<std::int32_t>();
            case Single:
                return Read<float>();
            case Byte:
            case SByte:
                Take(1);
                break;
            case Int16:
            case UInt16:
                Take(2);
                break;
            case UInt32:
                Take(4);
                break;
            case Double:
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime:
                Take(8);
                break;
            case Decimal:
                ReadString();
                break;
            case Char:
                // The leading one bits of the first byte give the length of the sequence. 0xE2 has
                // three, so two more bytes follow; a plain ASCII byte has none, and max turns that
                // into zero more bytes.
                Take(std::max(std::countl_one(Read<std::uint8_t>()), 1) - 1);
                break;  // UTF-8
            default:
                throw Error("unknown primitive type {}", static_cast<int>(type));
        }
        return OtherPrimitive{};
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = Read<PrimitiveType>();
        if (type == PrimitiveType::None) throw Error("a primitive has no type");
        return type;
    }

    /// Reads what follows a binary type, and gives the primitive type when such values lie inline.
    PrimitiveType ReadTypeDetails(BinaryType type) {
        using enum BinaryType;
        // Details are read even where they are dropped, since they stand before those of the next
        // member.
        switch (type) {
            case Primitive:
                return ReadPrimitiveType();
            case PrimitiveArray:
                ReadPrimitiveType();
                break;
            case SystemClass:
                ReadString();
                break;
            case Class:
                ReadString();
                Read<std::int32_t>();  // the library
                break;
            case String:
            case Object:
            case ObjectArray:
            case StringArray:
                break;
            default:
                throw Error("unknown member type {}", static_cast<int>(type));
        }
        return PrimitiveType::None;
    }

    const ClassLayout& ReadLayout(bool withLibrary) {
        // A deque does not move its elements when it grows at the end, so objects can keep
        // pointers to their layouts.
        ClassLayout& layout = graph.layouts.emplace_back();
        layout.name = ReadString();
        // Nothing is reserved for the claimed count. Each name takes at least its length byte, so
        // a false count runs out of input first.
        const std::size_t count = ReadCount();
        while (layout.memberNames.size() < count) layout.memberNames.push_back(ReadString());
        // The type bytes of all members come first, then their details in the same order. Take has
        // passed the bytes before the first detail is read.
        for (const char type : Take(count)) layout.inlineTypes.push_back(ReadTypeDetails(BinaryType(type)));
        if (withLibrary) Read<std::int32_t>();
        return layout;
    }

    const ClassLayout& ReadEarlierLayout() {
        // The id is that of an earlier object of the same class. The object being read is already
        // in the map but has no layout yet, so one that names itself is refused.
        const auto found = graph.objects.find(Read<std::int32_t>());
        if (found == graph.objects.end() || !found->second.layout) throw Error("an object is of no known class");
        return *found->second.layout;
    }

    // With a total of 10 and 7 values present, a run may hold at most 3. Callers come here only
    // while values are still lacking, so the subtraction cannot wrap. The allowance is shared by
    // the whole stream: 1000 bytes allow 1000 such nulls.
    void AddNulls(std::vector<Value>& values, std::size_t count, std::size_t total) {
        if (count > total - values.size() || count > nullsLeft) throw Error("a run of nulls is too long");
        nullsLeft -= count;
        values.resize(values.size() + count);
    }

    /// Adds one value, or several for a run of nulls, but never more than make `total`.
    void ReadInto(std::vector<Value>& values, std::size_t total, PrimitiveType inlineType, int depth) {
        if (inlineType != PrimitiveType::None) return values.push_back(ReadPrimitive(inlineType));
        using enum RecordType;
        switch (const RecordType type = NextRecord()) {
            case ObjectNull:
                values.emplace_back();
                break;
            case ObjectNullMultiple256:
                AddNulls(values, Read<std::uint8_t>(), total);
                break;
            case ObjectNullMultiple:
                AddNulls(values, ReadCount(), total);
                break;
            case MemberReference:
                values.emplace_back(Reference{Read<std::int32_t>()});
                break;
            case MemberPrimitiveTyped:
                values.push_back(ReadPrimitive(ReadPrimitiveType()));
                break;
            default:
                // Any other record has to be an object. It goes into the map and only its
                // reference into the values; a record type that is no object, such as an early
                // end, makes ReadObject throw.
                values.emplace_back(ReadObject(type, depth + 1));
        }
    }

    void ReadMembers(Object& object, const ClassLayout& layout, int depth) {
        object.kind = Object::Kind::Class;
        // Set before the members are read, so that an object nested in this one can already name
        // it as the example of its class.
        object.layout = &layout;
        const std::size_t count = layout.memberNames.size();
        // A run of nulls can fill several members at once, so the number of values so far tells
        // which member comes next.
        std::vector<Value>& values = object.values;
        while (values.size() < count) ReadInto(values, count, layout.inlineTypes[values.size()], depth);
    }

    void ReadElements(Object& object, std::size_t count, PrimitiveType inlineType, int depth) {
        object.kind = Object::Kind::Array;
        while (object.values.size() < count) ReadInto(object.values, count, inlineType, depth);
    }

    void ReadBinaryArray(Object& object, int depth) {
        const auto kind = Read<ArrayKind>();
        const std::size_t rank = ReadCount();
        // This comparison and the one for the lower bounds rely on the order of the ArrayKind
        // values.
        if (kind > ArrayKind::RectangularOffset || rank == 0) throw Error("an array has no known shape");
        std::size_t count = 1;
        // Lengths of 3 and 4 give 12 elements in one flat list. Each element costs at least a byte
        // or one null of the allowance, so a larger product could never be filled. Checking after
        // each axis also keeps the product small before the next multiplication.
        for (std::size_t axis = 0; axis < rank; ++axis) {
            count *= ReadCount();
            if (count > rest.size() + nullsLeft) throw Error("an array is too long");
        }
        if (kind >= ArrayKind::SingleOffset) Take(rank * sizeof(std::int32_t));  // the lower bounds
        ReadElements(object, count, ReadTypeDetails(Read<BinaryType>()), depth);
    }

    Reference ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) throw Error("its objects are nested too deeply");
        const auto id = Read<std::int32_t>();
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew) throw Error("two objects have the id {}", id);
        // A reference to an element of an unordered_map survives a rehash, so this one stays valid
        // while nested objects are added. The iterator `entry` would not.
        Object& object = entry->second;
        using enum RecordType;
        switch (type) {
            case BinaryObjectString:
                object.text = ReadString();
                break;
            case ClassWithId:
                ReadMembers(object, ReadEarlierLayout(), depth);
                break;
            case ClassWithMembersAndTypes:
                ReadMembers(object, ReadLayout(true), depth);
                break;
            case SystemClassWithMembersAndTypes:
                ReadMembers(object, ReadLayout(false), depth);
                break;
            case BinaryArray:
                ReadBinaryArray(object, depth);
                break;
            case ArraySingleObject:
            case ArraySingleString:
                ReadElements(object, ReadCount(), PrimitiveType::None, depth);
                break;
            case ArraySinglePrimitive: {
                // Read in a statement of its own: the count comes before the type in the stream,
                // and the order in which a call's arguments are evaluated is not fixed.
                const std::size_t count = ReadCount();
                ReadElements(object, count, ReadPrimitiveType(), depth);
                break;
            }
            default:
                throw Error("unexpected record type {}", static_cast<int>(type));
        }
        return {id};
    }

    std::string_view rest;
    std::size_t nullsLeft;  // runs of nulls are the only values that take no bytes, so they have an allowance
    ObjectGraph& graph;
};

}  // namespace

ObjectGraph::ObjectGraph(std::string_view bytes) {
    Parser(bytes, *this).ReadStream();
    // Done after the whole stream, because a reference may come before its object. Lookups by a
    // stored reference rely on this.
    for (const auto& [id, object] : objects) {
        for (const Value& value : object.values) {
            const auto* reference = std::get_if<Reference>(&value);
            if (reference && !objects.contains(reference->id)) throw Error("object {} is missing", reference->id);
        }
    }
    if (!objects.contains(root.id)) throw Error("the root object is missing");
}

}  // namespace dentwell::nrbf
