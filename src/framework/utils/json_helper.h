#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.h"

/// An array of described records as JSON: `{"Items": [...]}`.
namespace dentwell::Tools::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Describe(Fields& fields) { fields.Optional("Items", Items); }
};

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
    return WriteField(Wrapper<T>{std::move(array)}).ToJson(prettyPrint);
}

/// Unknown members are ignored. Throws on text that is no JSON.
template <class T>
std::vector<T> FromJson(std::string_view text) {
    Wrapper<T> wrapper;
    ReadField(Node::FromJson(text), wrapper, {.lenient = true});
    return std::move(wrapper.Items);
}

}  // namespace dentwell::Tools::JsonHelper
