/*
 * Finds the element's rectangle once and keeps it, and invalidates the UI tree whenever the
 * element is enabled or disabled.
 */
#include "platform/ui/ui_element.h"

#include "platform/ui/ui_tree.h"

namespace dentwell {

RectTransform& UiElement::rectTransform() const {
    if (!ownRect) ownRect = RectTransform::Of(*this);
    return *ownRect;
}

void UiElement::OnEnable() {
    rectTransform();
    UiTree::Get().Invalidate();
}

void UiElement::OnDisable() { UiTree::Get().Invalidate(); }

}  // namespace dentwell
