#pragma once

#include <optional>
#include <string>

#include "platform/core/node.h"
#include "platform/scene/game_object.h"

namespace dentwell {

/// An authored object tree to make copies of. As a field: a content path, or an object written in place,
/// such as `{template: props/crate, with: {size: 2}}`.
class Template {
public:
    Template() = default;
    explicit Template(Node object) : definition(std::move(object)) {}
    /// Empty when there is no such file.
    static Template Load(std::string_view path);

    explicit operator bool() const { return !definition.IsNull(); }
    const Node& Definition() const { return definition; }
    /// The same template with values for its `params`, given as a map.
    Template With(const Node& parameters) const;
    bool operator==(const Template&) const = default;

private:
    Node definition;
};

namespace detail {
Ref<GameObject> Clone(const GameObject& original, const std::optional<Pose>& pose, Ref<Transform> parent);
Ref<Component> CloneFor(const Component& original, const std::optional<Pose>& pose, Ref<Transform> parent);
}  // namespace detail

// The copy wakes inside the call, already in place. Without a world pose it keeps its authored local one.
Ref<GameObject> Instantiate(const Template& source, Ref<Transform> parent = {});
Ref<GameObject> Instantiate(const Template& source, const Pose& pose, Ref<Transform> parent = {});

/// Copies a live object, or a component's object, with all below it. Described fields are copied, and references
/// into the original point into the copy.
template <class T>
Ref<T> Instantiate(Ref<T> original, const std::optional<Pose>& pose, Ref<Transform> parent = {}) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return detail::Clone(*original, pose, parent);
    } else {
        return detail::CloneFor(*original, pose, parent).template As<T>();
    }
}
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Instantiate(original, std::optional<Pose>(), parent);
}

}  // namespace dentwell
