/*
 * Turns the bytes of a save into a PlayerData_Storage. DecodeSave first parses the stream into an
 * ObjectGraph; a RecordBuilder then starts at the root and goes down through the C++ types, where
 * the type of each field picks a Read overload and a record's Schema gives the names to look up.
 * All reads draw on one work budget. A failed check throws, so the caller never gets half-filled
 * data.
 */
#include <algorithm>

#include "platform/core/error.h"
#include "save/file/object_graph.h"
#include "save/file/save_file.h"
#include "save/file/save_schema.h"

namespace dentwell {

namespace {

using nrbf::Object;
using nrbf::Value;
using saved::Schema;

// A shared object is copied once for each reference to it. This many copied items and letters for each byte of
// the file is far more than a real save needs, and stops a small file from asking for a huge one.
constexpr std::size_t kWorkPerByte = 16;

bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

/// Fills the game's records from a graph, led by their own members and never by what the file names.
class RecordBuilder {
public:
    RecordBuilder(const nrbf::ObjectGraph& source, std::size_t fileSize)
        : graph(source), workLeft(fileSize * kWorkPerByte) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    void Read(const Value& value, T& number) {
        // Types are not converted: an Int32 in the file does not fill a float.
        if (!IsNull(value) && !std::holds_alternative<T>(value)) throw Error("a number is of the wrong type");
        number = IsNull(value) ? T{} : std::get<T>(value);
    }

    void Read(const Value& value, std::string& text) {
        if (IsNull(value)) return text.clear();
        const Object& object = Resolve(value, Object::Kind::String);
        // Paid before the copy, so a text beyond the budget is never allocated.
        Spend(object.text.size());
        text = object.text;
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(const Value& value, T& member) {
        std::int32_t number = 0;
        if (!IsNull(value)) {
            const Object& object = Resolve(value, Object::Kind::Class);
            if (!std::is_same_v<T, CarPack>) ExpectClass(object, saved::kEnumName<T>);
            Read(Member(object, "value__"), number);
        }
        member = static_cast<T>(number);
    }

    /// An absent record stays the new one that it was.
    template <saved::Record T>
    void Read(const Value& value, T& record) {
        if (IsNull(value)) return;
        const Object& object = Resolve(value, Object::Kind::Class);
        ExpectClass(object, Schema<T>::kName);
        // Members are found by name, so their order in the file does not matter, and those that
        // the schema lacks are passed over.
        Schema<T>::Members(record, [&](std::string_view name, auto& member) { Read(Member(object, name), member); });
    }

    template <class T>
    void Read(const Value& value, std::optional<T>& record) {
        if (IsNull(value)) return record.reset();
        Read(value, record.emplace());
    }

    template <saved::List T>
    void Read(const Value& value, T& list) {
        if (IsNull(value)) return;
        const Object& object = Resolve(value, Object::Kind::Class);
        // Only the beginning is compared, since the rest of the name tells the element type. The
        // items are checked by their own Read.
        if (!object.layout->name.starts_with(nrbf::kListPrefix)) throw Error("a list is of the wrong class");
        std::int32_t size = 0;
        Read(Member(object, "_size"), size);
        // An empty list never looks at its array, so `_items` may be null or absent here.
        if (size == 0) return;
        const std::vector<Value>& items = Resolve(Member(object, "_items"), Object::Kind::Array).values;
        // The array may have spare slots: with `_size` 3 and four slots, the fourth is not read.
        if (size < 0 || size > std::ssize(items)) throw Error("a list is longer than its array");
        Spend(size);
        for (std::int32_t i = 0; i < size; ++i) {
            // Null items are dropped, so the result can be shorter than `_size`.
            if (!IsNull(items[i])) Read(items[i], list.emplace_back());
        }
    }

private:
    void Spend(std::size_t work) {
        if (work > workLeft) throw Error("it describes far more than it holds");
        workLeft -= work;
    }

    const Object& Resolve(const Value& value, Object::Kind kind) {
        const auto* reference = std::get_if<nrbf::Reference>(&value);
        // `at` finds every id, because the ObjectGraph constructor has checked the references.
        const Object* object = reference ? &graph.objects.at(reference->id) : nullptr;
        if (!object || object->kind != kind) throw Error("a member is of the wrong kind");
        // Arrays are not charged here: a list pays for the items it copies, not for spare slots.
        if (object->layout) Spend(object->values.size());
        return *object;
    }

    static void ExpectClass(const Object& object, std::string_view name) {
        // Callers have resolved the object as a Class, and those have a layout.
        if (object.layout->name != name) throw Error("another class stands in the place of {}", name);
    }

    /// Null when the file lacks it.
    static Value Member(const Object& object, std::string_view name) {
        const std::vector<std::string_view>& names = object.layout->memberNames;
        const auto found = std::find(names.begin(), names.end(), name);
        // Values stand in the order of the names, one for each, so the index fits both.
        return found == names.end() ? Value() : object.values[found - names.begin()];
    }

    const nrbf::ObjectGraph& graph;
    std::size_t workLeft;
};

}  // namespace

PlayerData_Storage DecodeSave(std::string_view bytes) {
    const nrbf::ObjectGraph graph(bytes);
    PlayerData_Storage data;
    RecordBuilder(graph, bytes.size()).Read(graph.root, data);
    return data;
}

}  // namespace dentwell
