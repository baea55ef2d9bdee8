#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Nothing here, and nothing in fmt, depends on the locale.
namespace dentwell {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// A string that dies at the end of the call would leave the views dangling.
template <class Dying>
    requires std::is_same_v<Dying, std::string> std::vector<std::string_view> Split(Dying&& text, char separator)
= delete;
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two know ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);

/// Empty unless the whole text is the number.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// 1234567 as "1 234 567".
std::string GroupDigits(std::int64_t value, std::string_view separator = " ");
/// A clock's reading as "01 : 15", the seconds cut down, or to the nearest hundredth as "01 : 15.40".
std::string MinutesAndSeconds(float seconds, bool hundredths = false);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace dentwell
