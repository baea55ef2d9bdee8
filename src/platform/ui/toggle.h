#pragma once

#include <vector>

#include "platform/ui/selectable.h"

namespace dentwell {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a click may switch the last one off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the state changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> newGroup);

    Event<bool> onValueChanged;
    /// Objects that are active only in that state.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;

private:
    void OnEnable() override;
    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace dentwell
