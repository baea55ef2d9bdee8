#pragma once

#include "platform/core/ref.h"

namespace dentwell::Zelq {

/// Something that competes for the screen. It decides for itself what being shown means.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// A stack of views by order, of which only those with the highest are shown, and none under a full-screen ad.
/// It keeps no view alive: a view removes itself when it is disabled or destroyed.
namespace OrderedViewsManager {

/// As an order: above everything in the stack.
inline constexpr int kOnTop = 0;

/// A view that is already in the stack moves to the order.
void AddView(Ref<IOrderedView> view, int order = kOnTop);
/// The view itself is told nothing.
void RemoveView(Ref<IOrderedView> view);
void Refresh();
void SetVisibility(bool visible);
int GetNextOrder();
bool IsVisibilityAny();

}  // namespace OrderedViewsManager
}  // namespace dentwell::Zelq
