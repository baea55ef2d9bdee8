#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/zelq_debug.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/scene/transform.h"

namespace dentwell::Zelq::Utils {

/// Writes the error to the log under the prefix. `TryLogged` does the catching too.
inline void LogException(const std::exception& exception, std::string_view prefix) {
    CatchedException::Log(prefix, exception);
}

inline bool RandomBool() { return Random().Value() > 0.5f; }

/// The first index that passes, from a random start on and round; the start itself when none does.
/// Like all the random picks, it throws for an empty list.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate passes) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) throw Error("Get Random Element from empty list");
    const int start = Random().Range(0, count);
    for (int step = 0; step < count; ++step) {
        if (passes(list[(start + step) % count])) return (start + step) % count;
    }
    return start;
}

template <class List, class Predicate>
auto GetRandomElement(const List& list, Predicate passes) {
    return list[GetRandomIndex(list, passes)];
}

template <class List>
auto GetRandomElement(const List& list) {
    return GetRandomElement(list, [](const auto&) { return true; });
}

/// What the selector gives for a random one of the children for which it gives anything.
template <class Selector>
auto GetRandomElement(const Transform& container, Selector select) {
    using Selected = std::invoke_result_t<Selector, Transform&>;
    Selected selected{};
    if (container.ChildCount() == 0) return selected;
    GetRandomIndex(container.Children(),
                   [&](Transform* child) { return static_cast<bool>(selected = select(*child)); });
    return selected;
}

template <class E>
E GetRandomEnum() {
    return GetRandomElement(EnumValues<E>());
}

template <class List>
void ShuffleThis(List& list) {
    const int count = static_cast<int>(std::size(list));
    if (count <= 1) return;
    for (int k = count; k >= 1; --k) std::swap(list[k - 1], list[Random().Range(0, k)]);
}

/// A shuffled copy.
template <class List>
List Shuffle(List list) {
    ShuffleThis(list);
    return list;
}

template <class Range>
auto CopyList(const Range& range) {
    return std::vector(std::begin(range), std::end(range));
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

/// An index outside the array gives a plain copy.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

/// By name, ignoring case, or by number.
template <class E>
E ToEnum(std::string_view text, E fallback = {}) {
    if (const auto number = ParseInt(Trim(text)))
        return std::in_range<int>(*number) ? static_cast<E>(*number) : fallback;
    return ParseEnum<E>(Trim(text), true).value_or(fallback);
}

/// Adds the member's name.
template <class E, class Compare>
void Add(std::set<std::string, Compare>& names, E value) {
    names.insert(EnumName(value));
}

/// A line for each element with its index, or for each entry of a map with its key.
template <class Range>
std::string EnumerableToString(const Range& range) {
    std::string text;
    [[maybe_unused]] int index = 0;
    for (const auto& element : range) {
        if constexpr (requires { typename Range::mapped_type; }) {
            text += fmt::format("{}:\t{}\n", element.first, element.second);
        } else {
            text += fmt::format("{}:\t{}\n", index++, element);
        }
    }
    return text;
}

template <class Range>
std::string ConvertToString(const Range& range) {
    return fmt::format("Length = {}\n{}", std::size(range), EnumerableToString(range));
}

/// This installation's identifier, made on first use.
std::string GetUID();
std::string Md5Sum(std::string_view text);
/// Removes every numeric character reference. One without its ";" stays.
std::string UnencodeHtml(std::string_view text);

void SetCurrentTimeToPref(std::string_view key);
/// The fallback when the key holds no time stamp.
bool HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool fallback);
bool HasTimePassed(std::string_view key, int days, bool fallback);

/// The speed that covers the way in `duration`; 0 when that is 0.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);

}  // namespace dentwell::Zelq::Utils
