#pragma once

#include "framework/views/ordered_views_manager.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell::Zelq {

/// Puts its object on top of the ordered views when it is activated. While covered, the object is inactive.
class OrderedSceneObject : public Component, public IOrderedView {
public:
    void Describe(Fields& fields) override;
    void OnVisibilityChanged(bool visible) override;

    Event<> OnShown;
    Event<> OnHide;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

    bool naturalChange = true;  // false while it is the stack that switches the object
};

}  // namespace dentwell::Zelq
