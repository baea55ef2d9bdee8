/*
 * Puts a touchable hole over a real control. FadeHoleButton takes the touches and raises plain
 * events; TutorialUIPointer passes them on with itself as the argument and, for PointerDown, also
 * holds the control underneath. UpdatePosition aligns mask, button and finger with the target
 * before opening the hole, and HideHoleMask closes it.
 */
#include "player/hints/tutorial_ui_pointer.h"

#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell {
namespace {

const Registered<FadeHoleButton, TutorialUIPointer> kTypes;

// Gives one rectangle the place and apparent size of another under a different parent. The local
// scale is the target's world scale divided by the parent's: 1.5 under a parent of 0.5 becomes 3.
// The rectangle must have a parent.
void LayOver(RectTransform& rect, const RectTransform& target) {
    const Vec3 parentScale = rect.transform().Parent()->WorldScale();
    rect.SetPivot(target.Pivot());
    rect.SetSize(target.Size());
    rect.transform().SetLocalScale(target.transform().WorldScale() / parentScale);
    rect.transform().SetPosition(target.transform().Position());
}

}  // namespace

void FadeHoleButton::OnPointerDown(const PointerEventData&) {
    if (!interactable) return;
    OnPointerDownEvent.Raise();
    // Set after the event, so listeners that ask IsPressed during it still get the earlier state.
    isPressed = true;
}

void FadeHoleButton::OnPointerUp(const PointerEventData&) {
    // Not guarded by interactable: a hole may close while a finger is on it, and the control it
    // holds must still be let go.
    OnPointerUpEvent.Raise();
    isPressed = false;
}

void FadeHoleButton::OnPointerClick(const PointerEventData&) {
    if (interactable) OnPointerClickEvent.Raise();
}

void TutorialUIPointer::Describe(Fields& fields) {
    fields.Required("pointerRectTransform", pointerRectTransform);
    fields.Required("targetRectTransform", targetRectTransform);
    fields.Required("fadeHoleMaskImage", fadeHoleMaskImage);
    fields.Required("fadeHoleButton", fadeHoleButton);
    fields.Optional("fingerAnimator", fingerAnimator);
    fields.Optional("interactionType", interactionType);
}

// ResetFadeHoldButtonParent returns the button here, so this has to be read before the button is
// first lifted.
void TutorialUIPointer::Awake() { fadeHoleButtonDefaultParent = fadeHoleButton->transform().Parent(); }

void TutorialUIPointer::OnEnable() {
    // The interaction type is read here, so changing it later takes effect after the next
    // enabling.
    if (interactionType == InteractionType::Click) {
        fadeHoleButton->OnPointerClickEvent.Add(this, [this] { OnPointerClicked.Raise(*this); });
    } else {
        fadeHoleButton->OnPointerDownEvent.Add(this, [this] {
            // The control is held before listeners hear of the press, since they may close the
            // hint.
            HoldTarget(true);
            OnPointerDown.Raise(*this);
        });
        fadeHoleButton->OnPointerUpEvent.Add(this, [this] {
            HoldTarget(false);
            OnPointerUp.Raise(*this);
        });
    }
}

void TutorialUIPointer::OnDisable() {
    if (!fadeHoleButton) return;
    fadeHoleButton->OnPointerClickEvent.RemoveAll(this);
    fadeHoleButton->OnPointerDownEvent.RemoveAll(this);
    fadeHoleButton->OnPointerUpEvent.RemoveAll(this);
}

void TutorialUIPointer::UpdatePosition() {
    const RectTransform& target = *targetRectTransform;
    LayOver(RectTransform::Of(*fadeHoleMaskImage), target);
    // Lifted onto the touch blocker, the button no longer follows its hole.
    LayOver(RectTransform::Of(*fadeHoleButton), target);
    pointerRectTransform->transform().SetPosition(Vec3(target.ScreenRect().Center(), 0));
    SetOpen(true);
    // Comes after SetOpen because a listener may close the hole at once; opening it afterwards
    // would leave it on screen.
    if (interactionType == InteractionType::PointerDown && fadeHoleButton->IsPressed()) OnPointerDown.Raise(*this);
}

void TutorialUIPointer::HoldTarget(bool held) {
    const auto control = targetRectTransform ? targetRectTransform->GetComponent<CustomButton>() : nullptr;
    // A target without a CustomButton gets no simulated hold, but the pointer's events are still
    // raised.
    if (!control) return;
    if (held) {
        control->SimulateHold();
    } else {
        control->StopSimulateHold();
    }
}

void TutorialUIPointer::HideHoleMask() { SetOpen(false); }

void TutorialUIPointer::SetOpen(bool open) {
    fadeHoleMaskImage->SetEnabled(open);
    fadeHoleButton->SetInteractable(open);
    if (fingerAnimator) fingerAnimator->SetEnabled(open);
}

void TutorialUIPointer::SetFadeHoldButtonParent(Ref<Transform> parent) {
    fadeHoleButton->transform().SetParent(parent);
}

}  // namespace dentwell
