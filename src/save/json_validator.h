#pragma once

#include <string_view>

/// The tests that a remote value must pass before it is kept or used.
namespace dentwell::JsonValidator {

/// True for blanks too.
bool IsNullOrEmpty(std::string_view text);
/// Logs why a text that is not empty fails.
bool IsValidJson(std::string_view text);
/// Both are objects with the same top-level names, whatever their order and values.
bool HasMatchingSchema(std::string_view defaultJson, std::string_view inputJson);

}  // namespace dentwell::JsonValidator
