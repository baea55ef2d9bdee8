#include "platform/ui/keyed_control.h"

#include <list>

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

// How far the edges of something in a control's place may be from the control's, as a share of its size.
constexpr float kStandInTolerance = 0.25f;

struct KeyFinger {
    Ref<KeyedControl> control;
    const InputState::NamedButton* button;
    Pointer pointer;
};

struct KeyFingers {
    std::list<KeyFinger> all;  // a press may bring new controls
    int nextId = -1;
    bool padLabels = false;  // the labels name the pad's buttons
    Ref<Selectable> ring;    // where the keys' focus showed when the labels last looked
};

bool LiesOver(const Rect& cover, const Rect& control) {
    const Vec2 stray = glm::max(glm::abs(cover.min - control.min), glm::abs(cover.Max() - control.Max()));
    return glm::all(glm::lessThanEqual(stray, control.size * kStandInTolerance));
}

/// Unlike a real finger, a held key lets go of a control that becomes covered, and presses one that appears.
void Move(KeyFinger& finger, const InputState& input) {
    Pointer& pointer = finger.pointer;
    const bool held = input.IsHeld(*finger.button);
    if (!held && !pointer.IsDown()) return;

    const Ref<GameObject> hit = finger.control && !input.KeysMuted() ? finger.control->Reach() : nullptr;
    const bool stays =
        hit && (hit == pointer.Hit() || EventSystem::PressTarget(hit) == EventSystem::PressTarget(pointer.Hit()));
    if (pointer.IsDown() && (!held || !stays)) {
        pointer.Release(stays && !input.canceled);
        pointer.Withdraw();
    }
    if (held && hit && finger.control && !pointer.IsDown()) {
        pointer.MoveTo(finger.control->rectTransform().ScreenRect().Center(), hit);
        pointer.Press();
    }
}

void MoveFingers() {
    const InputState& input = InputState::Get();
    KeyFingers& all = RunState<KeyFingers>();
    const Ref<Selectable> ring = Focus::Current();
    if (std::exchange(all.padLabels, input.padLast) != input.padLast || std::exchange(all.ring, ring) != ring) {
        for (const KeyFinger& finger : all.all) {
            if (finger.control) finger.control->ShowKeyLabel();
        }
    }
    if (input.held.none() && input.wasHeld.none()) return;
    std::list<KeyFinger>& fingers = all.all;
    for (KeyFinger& finger : fingers) Move(finger, input);
    fingers.remove_if([](const KeyFinger& finger) { return !finger.control && !finger.pointer.IsDown(); });
}

const Hook kMove{Phase::Input, "keyed controls", &MoveFingers, 20};
const Registered<KeyedControl> kTypes;

}  // namespace

void KeyedControl::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Optional("keyLabel", keyLabel);
}

Ref<GameObject> KeyedControl::Reach() const {
    if (!IsActiveAndEnabled()) return {};
    const Rect place = rectTransform().ScreenRect();
    const Ref<GameObject> hit = EventSystem::Raycast(place.Center());
    if (!hit || Owns(*hit)) return hit;
    // Anything else that happens to be there, such as a button of a dialog, must not answer to a driving key.
    const bool standsIn =
        LiesOver(RectTransform::Of(*hit).ScreenRect(), place) && !hit->GetComponentInParent<KeyedControl>();
    return standsIn ? hit : nullptr;
}

bool KeyedControl::TakesInput() const {
    const Ref<GameObject> hit = Reach();
    return hit && Owns(*hit);
}

bool KeyedControl::Owns(const GameObject& hit) const { return hit.transform().IsChildOf(transform()); }

void KeyedControl::OnLoaded() {
    UiElement::OnLoaded();
    Enlist();  // a control that starts hidden holds its keys too
}

void KeyedControl::Awake() { Enlist(); }

void KeyedControl::Enlist() {
    if (std::exchange(enlisted, true)) return;
    InputState::NamedButton& named = InputState::Get().ButtonNamed(button);
    std::erase_if(named.controls, [](const auto& control) { return !control; });
    named.controls.emplace_back(this);
    KeyFingers& fingers = RunState<KeyFingers>();
    fingers.all.push_back({this, &named, Pointer(fingers.nextId--)});
    ShowKeyLabel();
}

void KeyedControl::ShowKeyLabel() {
    if (!keyLabel) return;
    keyLabel->SetText(Input::KeyLabel(button));
    // Enter, or the pad's A, presses the control that the ring stands on: a label that names it elsewhere would lie.
    InputState& input = InputState::Get();
    const KeyCode named = input.padLast ? KeyCode::PadA : KeyCode::Return;
    const InputState::NamedButton& keys = input.ButtonNamed(button);
    const bool namesPress = input.padLast ? keys.keys[InputState::Index(named)] : keys.firstKey == named;
    const Ref<Selectable> ring = Focus::Current();
    const bool pressesOther = namesPress && ring && &ring->gameObject() != &gameObject();
    // The label stands on a cap of its own, which goes with it.
    const Ref<Transform> cap = keyLabel->transform().Parent();
    GameObject& shown = cap && cap.Get() != &transform() ? cap->gameObject() : keyLabel->gameObject();
    if (shown.ActiveSelf() == pressesOther) shown.SetActive(!pressesOther);
}

}  // namespace dentwell
