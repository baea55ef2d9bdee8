/*
 * Turns the compiler's spelling of a run of enum values into a table of members, and looks up
 * names and values in it.
 */
#include "platform/core/enum_names.h"

#include "platform/core/text.h"

namespace dentwell::detail {

// The spelling ends in a list such as "{Gear::Low, Gear::High, (Gear)2}]": what is no member ends in a number.
std::vector<EnumMember> ParseSpelledValues(std::string_view spelling, int firstValue) {
    spelling = spelling.substr(0, spelling.find_last_of("}>"));
    std::vector<EnumMember> members;
    int value = firstValue;
    for (const std::string_view item : Split(spelling, ',')) {
        // Keeps what follows the last separator: "Gear::Low" gives "Low" and "(Gear)2" gives "2".
        // The number is skipped as no member, but `value` still advances, so later names keep
        // their right values.
        const std::string_view name = item.substr(item.find_last_of(":) {<") + 1);
        if (!ParseInt(name)) members.push_back({value, std::string(name)});
        ++value;
    }
    return members;
}

std::string NameAmong(std::span<const EnumMember> members, int value) {
    for (const EnumMember& member : members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

// When case is ignored and two names differ only in case, the first in the list wins.
std::optional<int> ValueAmong(std::span<const EnumMember> members, std::string_view name, bool ignoreCase) {
    for (const EnumMember& member : members) {
        if (ignoreCase ? EqualsIgnoringCase(member.name, name) : member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace dentwell::detail
