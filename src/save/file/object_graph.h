#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "save/file/nrbf.h"

namespace dentwell::nrbf {

struct Reference {
    std::int32_t id = 0;
};

/// A primitive of a type that no saved member has.
struct OtherPrimitive {};

/// A member or an element. Strings are objects, and every object stands here as a reference.
using Value = std::variant<std::monostate, bool, std::int32_t, float, OtherPrimitive, Reference>;

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<PrimitiveType> inlineTypes;  // `None` for a member that is written as a record
};

struct Object {
    enum class Kind { String, Array, Class };

    Kind kind = Kind::String;
    std::string_view text;
    const ClassLayout* layout = nullptr;
    std::vector<Value> values;  // elements or members
};

/// An MS-NRBF stream as plain data: no class that it names is ever built. It points into the bytes it was read from.
struct ObjectGraph {
    /// Throws an `Error` on a malformed stream. Time and memory stay in proportion to its size, whatever it claims.
    explicit ObjectGraph(std::string_view bytes);
    ObjectGraph(const ObjectGraph&) = delete;
    ObjectGraph& operator=(const ObjectGraph&) = delete;

    Reference root;
    std::unordered_map<std::int32_t, Object> objects;
    std::deque<ClassLayout> layouts;
};

}  // namespace dentwell::nrbf
