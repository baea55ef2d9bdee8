/*
 * Keeps an on/off state, shows it through two objects, and switches off the other toggles of its
 * group. Clicks and setters meet in Set, which updates the group and the objects before it raises
 * the event, so listeners find this toggle's change complete. OnEnable joins the group that was
 * loaded as a field.
 */
#include "platform/ui/toggle.h"

#include "platform/prelude.h"

namespace dentwell {

void ToggleGroup::Describe(Fields& fields) { fields.Optional("allowSwitchOff", allowSwitchOff); }

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("group", group);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Operation("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    // Holds for clicks only; the setters can still switch the last toggle off.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    // Leaving first keeps the toggle from being listed twice when OnEnable passes the group it
    // already has.
    if (group) std::erase(group->toggles, Ref(this));
    group = newGroup;
    if (group) group->toggles.emplace_back(this);
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group);
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    if (on) SwitchOthersOff(notify);
    ShowState();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    // Walks a copy, because a listener raised by Set may call SetGroup and change the list.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
        if (other && other != this) other->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

const Registered<Toggle, ToggleGroup> kTypes;

}  // namespace dentwell
