#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

class Animator;
class Image;
class RectTransform;

/// What takes the touches in a hint's hole.
class FadeHoleButton : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    Event<> OnPointerDownEvent;
    /// Whether or not it is interactable.
    Event<> OnPointerUpEvent;
    Event<> OnPointerClickEvent;

    bool IsPressed() const { return isPressed; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool interactable = false;
    bool isPressed = false;
};

enum class InteractionType { Click = 0, PointerDown = 1 };

/// One control that a hint marks: a hole over it and a finger at it.
class TutorialUIPointer : public Component {
public:
    /// The first for `Click`, the other two for `PointerDown`.
    Event<TutorialUIPointer&> OnPointerClicked;
    Event<TutorialUIPointer&> OnPointerDown;
    Event<TutorialUIPointer&> OnPointerUp;

    void Describe(Fields& fields) override;

    /// Opens the hole where the control now is. One that is being held counts as pressed at once.
    void UpdatePosition();
    void HideHoleMask();
    void SetFadeHoldButtonParent(Ref<Transform> parent);
    void ResetFadeHoldButtonParent() { SetFadeHoldButtonParent(fadeHoleButtonDefaultParent); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetOpen(bool open);
    /// A hole passes a press on to a held control under it, such as a pedal.
    void HoldTarget(bool held);

    Ref<RectTransform> pointerRectTransform;
    Ref<RectTransform> targetRectTransform;
    Ref<Image> fadeHoleMaskImage;
    Ref<FadeHoleButton> fadeHoleButton;
    Ref<Animator> fingerAnimator;
    InteractionType interactionType = InteractionType::Click;

    Ref<Transform> fadeHoleButtonDefaultParent;
};

}  // namespace dentwell
