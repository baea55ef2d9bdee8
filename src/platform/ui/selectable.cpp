/*
 * Tracks what is being done to a control and works out how far its hovered, pressed and disabled
 * looks have set in. The look is computed on demand from the flags and the time since the last
 * change, so nothing is updated per frame. Code that changes a flag calls BeginChange first, which
 * freezes the look of that moment as the start of the next blend.
 */
#include "platform/ui/selectable.h"

#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace dentwell {
namespace {

constexpr float kChangeSeconds = 0.09f;

}  // namespace

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("pressScale", pressScale);
    fields.Optional("tint", tint);
    fields.Operation("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    // Starting a change for an equal value would restart a blend that is still running.
    if (value == interactable) return;
    BeginChange();
    interactable = value;
}

// A disabled group has no say, whatever its switch.
bool Selectable::IsInteractable() const {
    const auto forbids = [](const Ref<CanvasGroup>& group) { return group->IsEnabled() && !group->Interactable(); };
    return interactable && std::ranges::none_of(GetComponentsInParent<CanvasGroup>(), forbids);
}

void Selectable::SetFocused(bool value) {
    if (value == focused) return;
    BeginChange();
    focused = value;
}

void Selectable::HoldPressed(bool value) {
    if (value == held) return;
    BeginChange();
    held = value;
}

Selectable::Look Selectable::TargetLook() const {
    const bool lit = hovered || focused;
    const bool down = presses > 0 || held;
    const bool answers = (lit || down) && IsInteractable();
    // Greying follows the control's own switch alone: a group that forbids input ends the
    // highlight but doesn't grey it here.
    return {answers && lit ? 1.0f : 0.0f, answers && down ? 1.0f : 0.0f, interactable ? 0.0f : 1.0f};
}

Selectable::Look Selectable::CurrentLook() const {
    const Look target = TargetLook();
    const float t = (Time::UnscaledNow() - changeTime) / kChangeSeconds;
    // A press shows at once, so that the shortest tap is seen.
    return {Lerp(lookAtChange.hovered, target.hovered, t),
            std::max(target.pressed, Lerp(lookAtChange.pressed, target.pressed, t)),
            Lerp(lookAtChange.disabled, target.disabled, t)};
}

void Selectable::BeginChange() {
    // Has to run before the flag changes, because CurrentLook reads the flags for its target. A
    // hover broken off halfway thus fades from 0.5, not from 1.
    lookAtChange = CurrentLook();
    changeTime = Time::UnscaledNow();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    BeginChange();
    // Counted, so that with two fingers down the first release doesn't end the press.
    ++presses;
    if (IsInteractable()) EventSystem::SetSelected(gameObject());
}

void Selectable::OnPointerUp(const PointerEventData&) {
    BeginChange();
    presses = std::max(0, presses - 1);
}

void Selectable::OnPointerEnter(const PointerEventData& event) {
    if (event.pointerId != Input::kMouseFinger) return;
    BeginChange();
    hovered = true;
}

void Selectable::OnPointerExit(const PointerEventData& event) {
    if (event.pointerId != Input::kMouseFinger) return;
    BeginChange();
    hovered = false;
}

void Selectable::OnEnable() {
    UiElement::OnEnable();
    changeTime = -1;
}

}  // namespace dentwell
