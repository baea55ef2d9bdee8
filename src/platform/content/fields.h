#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/curve.h"
#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

class Fields;
class Scene;

/// Where and how a value is being read.
struct Reading {
    /// The object that paths start from; null outside a scene or template.
    const GameObject* object = nullptr;
    /// The root of the template that the value was written in, which is the path "^".
    const GameObject* templateRoot = nullptr;
    /// The top of all that is being loaded; paths never leave it...
    std::span<Transform* const> roots{};
    /// ...but for one from the top, in an object made while its scene runs, which may name the scene's own objects.
    const Scene* running = nullptr;
    /// The value overrides an earlier one, so a record need not repeat its required fields.
    bool overriding = false;
    /// For data from outside: unknown fields are ignored, and one of the wrong type keeps its value.
    bool lenient = false;
};

/// Gives the copy of an object or component that is being cloned, or null for one outside the cloned tree.
using CloneMap = std::function<Tracked*(Lifetime original)>;

/// How a type is read from content. `Read` is needed; `Write` only for JSON, and `Copy` only where a value can hold
/// references. Specialise it for a type with a notation of its own; a plain record just has a `Describe`.
template <class T>
struct FieldCodec;

template <class T>
void ReadField(const Node& node, T& value, const Reading& reading = {}) {
    FieldCodec<T>::Read(node, value, reading);
}

/// The value as plain data, for instance to turn a described record into JSON. References give null.
template <class T>
Node WriteField(const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); }) {
        return FieldCodec<T>::Write(value);
    } else {
        return {};
    }
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, clones); }) {
        FieldCodec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

/// The list that a `Describe` fills in. Loading, cloning, validation and JSON all come from it.
/// Names must outlive the list: use literals.
class Fields {
public:
    /// Content must give a value.
    template <class T>
    void Required(std::string_view name, T& value) {
        entries.push_back({name, &value, &kAccess<T>, true});
    }

    /// The member's initial value is the default.
    template <class T>
    void Optional(std::string_view name, T& value) {
        entries.push_back({name, &value, &kAccess<T>, false});
    }

    /// Something that content can bind to a button or an event.
    template <class Owner, class Result, class Base>
    void Operation(std::string_view name, Owner* owner, Result (Base::*method)()) {
        operations.push_back({name, [owner, method](const Node&) { (owner->*method)(); }});
    }

    /// The same with an argument, which the binding gives as its `value`.
    template <class Owner, class Result, class Base, class Argument>
    void Operation(std::string_view name, Owner* owner, Result (Base::*method)(Argument)) {
        operations.push_back({name, [owner, method](const Node& node) {
                                  std::remove_cvref_t<Argument> argument{};
                                  ReadField(node, argument);
                                  (owner->*method)(argument);
                              }});
    }

    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields);
        return fields;
    }

    /// Sets the fields that the map names. A null value counts as not given.
    void Read(const Node& map, const Reading& reading);
    /// Fails at `where` when a required field has been given by no `Read`.
    void CheckRequired(const Node& where) const;
    Node Write() const;
    /// `target` must list the same fields.
    void CopyTo(const Fields& target, const CloneMap& clones) const;
    /// Null when there is no such operation.
    const std::function<void(const Node&)>* FindOperation(std::string_view name) const;

private:
    struct Access {
        void (*read)(const Node&, void*, const Reading&);
        Node (*write)(const void*);
        void (*copy)(const void*, void*, const CloneMap&);
    };

    template <class T>
    static constexpr Access kAccess{
        [](const Node& node, void* value, const Reading& r) { ReadField(node, *static_cast<T*>(value), r); },
        [](const void* value) { return WriteField(*static_cast<const T*>(value)); },
        [](const void* from, void* to, const CloneMap& clones) {
            CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
        }};

    struct Entry {
        std::string_view name;
        void* value;
        const Access* access;
        bool required;
        bool given = false;
    };

    void ReadEntry(std::string_view name, const Node& value, const Reading& reading);

    std::vector<Entry> entries;
    std::vector<std::pair<std::string_view, std::function<void(const Node&)>>> operations;
};

}  // namespace dentwell

#include "platform/content/field_codecs.h"
