/*
 * Takes text apart, compares it, reads numbers from it and formats values for display. Trimming
 * and splitting return views into the caller's text and copy nothing, while whatever alters text
 * builds a new string. Both number readers go through one template that accepts a text only as a
 * whole.
 */
#include "platform/core/text.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace dentwell {
namespace {

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // `from_chars` takes a minus but no plus, so one plus is dropped first. "+5" reads as 5, while
    // "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12px" gives nothing, as do an empty text and a number
    // out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, even when empty: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty piece, so the result has a front and a back.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. Replacements
    // go straight to the result and are not searched again.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::optional<std::int64_t> ParseInt(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string GroupDigits(std::int64_t value, std::string_view separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // cut at 4, then at 1. A minus is not counted as a digit, so -123 stays whole.
    for (std::size_t at = text.size(); at > firstDigit + 3;) text.insert(at -= 3, separator);
    return text;
}

std::string MinutesAndSeconds(float seconds, bool hundredths) {
    constexpr float kMinute = 60;
    auto minutes = static_cast<int>(std::floor(seconds / kMinute));
    const float rest = std::fmod(seconds, kMinute);
    if (!hundredths) return fmt::format("{:02} : {:02}", minutes, static_cast<int>(std::floor(rest)));
    float shown = std::round(rest * 100) / 100;
    // Rounding can reach a full minute: 59.996 becomes 60.00, which is shown as "01 : 00.00".
    if (shown >= kMinute) {
        shown = 0;
        ++minutes;
    }
    return fmt::format("{:02} : {:05.2f}", minutes, shown);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name;
    // The anonymous namespace goes first, because the space inside it would stop the erasing below
    // and leave "(anonymous " behind. If demangling fails, the raw name is used.
    for (const char c : ReplaceAll(spelled ? spelled.get() : type.name(), "(anonymous namespace)::", "")) {
        if (c == ':') {
            // Drops the qualifier just read, back to the last bracket, comma or space, or to the
            // start if there is none. So "a::B<c::D>" becomes "B<D>".
            name.erase(name.find_last_of("<, ") + 1);
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace dentwell
