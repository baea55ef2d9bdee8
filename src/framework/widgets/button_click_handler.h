#pragma once

#include "platform/scene/component.h"

namespace dentwell {
class Button;
class Toggle;
}  // namespace dentwell

namespace dentwell::Zelq {

/// Base of a component that acts when the button on its own object is clicked.
class ButtonClickHandler : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    virtual void OnButtonClick() = 0;

    bool center_pivot = true;
    Ref<Button> button;
};

/// Base of a component that follows the toggle on its own object.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;
    /// The toggle's listeners hear it.
    void SetToggle(bool on);

protected:
    void Awake() override;
    virtual void OnValueChanged(bool on) = 0;

    bool center_pivot = true;
    Ref<Toggle> toggle;
};

}  // namespace dentwell::Zelq
