#pragma once

#include <string>
#include <string_view>

namespace dentwell {

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Knows Latin and Cyrillic.
char32_t UpperCase(char32_t letter);

}  // namespace dentwell
