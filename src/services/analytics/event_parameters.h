#pragma once

#include <string>
#include <string_view>

#include "platform/core/node.h"
#include "platform/outside/event_analytics.h"

namespace dentwell {

inline constexpr std::size_t param_value_length_limit = 100;

/// Counts characters, not bytes.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// As a field reads in a line of text; a boolean is "True" or "False".
std::string FieldText(const Node& value);
/// Numbers stay numbers and nothing is the integer 0. Anything else is its text, trimmed and cut to the limit.
EventParameter GetParameter(std::string name, const Node& value);

}  // namespace dentwell
