/*
 * Converts between JSON text and `Node` trees by way of an `ordered_json` tree, which keeps map
 * entries in their written order. Both directions recurse once per level of nesting, and reading
 * limits the depth during the parse, before `ToNode` starts. Nodes read here carry no place; only
 * parse errors name the file.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/node.h"

namespace dentwell {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;

Node ToNode(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Integers above `INT64_MAX` do not fit a node's integer, so 9223372036854775808 falls through
    // to the double below and becomes a Real.
    const bool tooLarge = json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX;
    if (json.is_number_integer() && !tooLarge) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        std::vector<Node> items;
        for (const Json& item : json) items.push_back(ToNode(item));
        return Node::List(std::move(items));
    }
    if (!json.is_object()) return {};
    std::vector<Node::Entry> entries;
    for (const auto& entry : json.items()) entries.emplace_back(entry.key(), ToNode(entry.value()));
    return Node::Map(std::move(entries));
}

Json FromNode(const Node& node) {
    Json json;
    switch (node.GetKind()) {
        case Node::Kind::Null:
            break;
        case Node::Kind::Bool:
            return node.AsBool();
        case Node::Kind::Integer:
            return node.AsInt();
        case Node::Kind::Real:
            return node.AsDouble();
        case Node::Kind::String:
            return node.AsString();
        case Node::Kind::List:
            // A fresh `Json` is null, so without this an empty list would be written as null
            // instead of [].
            json = Json::array();
            for (const Node& item : node.Items()) json.push_back(FromNode(item));
            break;
        case Node::Kind::Map:
            json = Json::object();
            for (const auto& [key, value] : node.Entries()) json[key] = FromNode(value);
            break;
    }
    return json;
}

}  // namespace

Node Node::FromJson(std::string_view text, std::string_view fileName) {
    // Returning true keeps each parsed value; the callback is here only to watch the depth.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw ContentError("{}: nested too deeply", fileName);
        return true;
    };
    try {
        return ToNode(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw ContentError("{}: {}", fileName, error.what());
    }
}

std::string Node::ToJson(bool pretty) const {
    // An indent of -1 means a single line. Invalid UTF-8 is written as the replacement character,
    // where the default handler would throw.
    return FromNode(*this).dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dentwell
