#pragma once

#include "platform/scene/instantiate.h"

namespace dentwell {
class RectTransform;
}

/// The persistent object that the framework's agents live on, and its canvas above all others. Both are made on first
/// use.
namespace dentwell::Zelq::ServiceContainer {

GameObject& gameObject();
RectTransform& canvas();
bool IsContainer(const Entity& entity);

template <class T>
Ref<T> AddComponent() {
    return gameObject().AddComponent<T>();
}

Ref<GameObject> Instantiate(const Template& source);
/// With `first` it is drawn below everything else on the canvas.
Ref<GameObject> InstantiateUI(const Template& source, bool first);

}  // namespace dentwell::Zelq::ServiceContainer
