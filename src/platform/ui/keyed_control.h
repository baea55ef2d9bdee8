#pragma once

#include <string>

#include "platform/input/input_state.h"
#include "platform/ui/ui_element.h"

namespace dentwell {

class Text;

/// Makes the keys of a named button (content/input.yaml) a finger on this control. While the control is hidden or
/// covered they do nothing, and an axis that the button belongs to reads neutral in that direction. Something that
/// lies exactly over the control, such as a tutorial's hole, takes the press in its place.
class KeyedControl final : public UiElement, public IScreenControl {
public:
    void Describe(Fields& fields) override;

    /// What a finger on the control's middle would press: the control, something in its place, or nothing.
    Ref<GameObject> Reach() const;
    bool TakesInput() const override;
    bool IsReachable() const override { return static_cast<bool>(Reach()); }
    /// The named button whose keys press it.
    const std::string& Button() const { return button; }
    /// Names its key, or the pad's button while the player is on the pad.
    void ShowKeyLabel();

private:
    void OnLoaded() override;
    void Awake() override;
    void Enlist();
    bool Owns(const GameObject& hit) const;

    std::string button;
    Ref<Text> keyLabel;  // shows the key
    bool enlisted = false;
};

}  // namespace dentwell
