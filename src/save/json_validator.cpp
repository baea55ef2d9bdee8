/*
 * Tests text by parsing it and, for a schema, by comparing the top-level names of two objects. A
 * parse error ends here as a false or empty result.
 */
#include "save/json_validator.h"

#include <optional>
#include <set>
#include <string>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/text.h"

namespace dentwell::JsonValidator {

namespace {

// Empty for text that does not parse and for JSON that is not an object.
std::optional<std::set<std::string>> TopLevelNames(std::string_view json) {
    try {
        const Node object = Node::FromJson(json);
        if (!object.IsMap()) return std::nullopt;
        std::set<std::string> names;
        for (const auto& [name, value] : object.Entries()) names.insert(name);
        return names;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

}  // namespace

bool IsNullOrEmpty(std::string_view text) { return Trim(text).empty(); }

bool IsValidJson(std::string_view text) {
    if (IsNullOrEmpty(text)) return false;
    try {
        Node::FromJson(text);
        return true;
    } catch (const ContentError& error) {
        Log::Warning("RemoteConfig - While parse json string is invalid! jsonString:{} exteption: {}", text,
                     error.what());
        return false;
    }
}

bool HasMatchingSchema(std::string_view defaultJson, std::string_view inputJson) {
    const auto expected = TopLevelNames(defaultJson);
    // Two empty results would compare equal, so expected is tested first; otherwise two broken
    // texts would match. {"a":1,"b":2} matches {"b":0,"a":5} but not {"a":1}.
    return expected && expected == TopLevelNames(inputJson);
}

}  // namespace dentwell::JsonValidator
