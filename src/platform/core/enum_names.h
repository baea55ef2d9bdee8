#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class` whose members lie in -1..126, read from the compiler's own spelling of them.
namespace dentwell {

struct EnumMember {
    int value = 0;
    std::string name;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseSpelledValues(std::string_view spelling, int firstValue);

template <class E, int... Index>
std::vector<EnumMember> SpellMembers(std::integer_sequence<int, Index...>) {
    constexpr int kFirst = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
    return ParseSpelledValues(SpellValues<static_cast<E>(kFirst + Index)...>(), kFirst);
}

std::string NameAmong(std::span<const EnumMember> members, int value);
std::optional<int> ValueAmong(std::span<const EnumMember> members, std::string_view name, bool ignoreCase);

}  // namespace detail

/// In ascending order of value.
template <class E>
std::span<const EnumMember> EnumMembers() {
    static const auto members = detail::SpellMembers<E>(std::make_integer_sequence<int, 128>());
    return members;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// A value that is no member gives its number.
template <class E>
std::string EnumName(E value) {
    return detail::NameAmong(EnumMembers<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = detail::ValueAmong(EnumMembers<E>(), name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace dentwell
