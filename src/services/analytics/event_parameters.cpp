/*
 * Turns field values into text and into typed analytics parameters, cutting text by characters so
 * that a UTF-8 sequence is never split.
 */
#include "services/analytics/event_parameters.h"

#include "platform/core/text.h"

namespace dentwell {

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes have the form 10xxxxxx and do not lower the count. With a count of 2,
        // "aéb" is cut at byte 3, giving "aé".
        const bool beginsCharacter = (text[at] & 0xc0) != 0x80;
        if (beginsCharacter && count-- == 0) return text.substr(0, at);
    }
    return text;
}

std::string FieldText(const Node& value) {
    if (value.GetKind() == Node::Kind::Bool) return value.AsBool() ? "True" : "False";
    return value.IsNull() ? "" : value.IsScalar() ? value.AsString() : value.ToJson();
}

EventParameter GetParameter(std::string name, const Node& value) {
    switch (value.GetKind()) {
        case Node::Kind::Null:
            return {std::move(name), std::int64_t{0}};
        case Node::Kind::Integer:
            return {std::move(name), value.AsInt()};
        case Node::Kind::Real:
            return {std::move(name), value.AsDouble()};
        default:
            // The std::string copy has to be made in this expression, because the view may point
            // into a temporary that ends with it.
            return {std::move(name), std::string(FirstCharacters(Trim(FieldText(value)), param_value_length_limit))};
    }
}

}  // namespace dentwell
