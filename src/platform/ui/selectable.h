#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_element.h"

namespace dentwell {

/// Base of the controls. All that is drawn below one lights up under the mouse, sinks when pressed and greys out when
/// it is not interactable, on real time.
class Selectable : public UiElement,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// How far each state has set in, in 0..1.
    struct Look {
        float hovered = 0;
        float pressed = 0;
        float disabled = 0;
    };

    void Describe(Fields& fields) override;

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own switch and those of all canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return presses > 0; }
    /// Keeps it sunk, as a button whose press has begun something that takes a moment, until it is let go.
    void HoldPressed(bool value);
    /// The keys' focus lights it up as the mouse does.
    void SetFocused(bool value);
    Look CurrentLook() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    float pressScale = 1;
    /// False keeps the colours in every state, as for a backdrop.
    bool tint = true;

protected:
    void OnEnable() override;
    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    Look TargetLook() const;
    void BeginChange();

    bool interactable = true;
    int presses = 0;
    bool hovered = false;
    bool focused = false;
    bool held = false;
    Look lookAtChange;
    float changeTime = -1;  // unscaled seconds
};

}  // namespace dentwell
