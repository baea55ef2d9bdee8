#pragma once

#include <algorithm>

// The two things that saved records do with their lists.
namespace dentwell::saved {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Value>
void AddOnce(List& list, const Value& value) {
    if (!Holds(list, value)) list.emplace_back(value);
}

}  // namespace dentwell::saved
