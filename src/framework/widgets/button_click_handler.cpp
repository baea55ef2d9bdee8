/*
 * Ties a component to the button or toggle on its own object and hands each click or change to a
 * virtual method of the derived class. The tie is made in Awake, so a derived class that overrides
 * Awake must call the base's or it hears nothing. Awake also readies the control for animation.
 */
#include "framework/widgets/button_click_handler.h"

#include "framework/layout/rect_layout_utils.h"
#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace dentwell::Zelq {
namespace {

/// A control animates about its middle, and also while the game is paused.
void PrepareToAnimate(const Component& control, bool centerPivot) {
    if (const Ref<Animator> animator = control.GetComponent<Animator>()) animator->SetUnscaledTime(true);
    if (centerPivot) RectLayoutUtils::CenterPivot(RectTransform::Of(control));
}

}  // namespace

void ButtonClickHandler::Describe(Fields& fields) { fields.Optional("center_pivot", center_pivot); }

void ButtonClickHandler::Awake() {
    button = GetComponent<Button>();
    button->onClick.Add(this, &ButtonClickHandler::OnButtonClick);
    PrepareToAnimate(*this, center_pivot);
}

void ToggleButton::Describe(Fields& fields) {
    fields.Optional("center_pivot", center_pivot);
    fields.Operation("SetToggle", this, &ToggleButton::SetToggle);
}

void ToggleButton::Awake() {
    toggle = GetComponent<Toggle>();
    toggle->onValueChanged.Add(this, &ToggleButton::OnValueChanged);
    PrepareToAnimate(*this, center_pivot);
}

// Looks the toggle up instead of using the field, which is empty until Awake has run, so an event
// may call this earlier.
void ToggleButton::SetToggle(bool on) { GetComponent<Toggle>()->SetIsOn(on); }

}  // namespace dentwell::Zelq
