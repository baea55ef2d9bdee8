#pragma once

#include "platform/scene/transform.h"

namespace dentwell {

class Button;
class CarModel;

/// The end screen after the player's car has died. Its backdrop, title and buttons are authored hidden.
class WastedPanel : public Component {
public:
    void Describe(Fields& fields) override;
    /// Ignored while the panel's object is off.
    void Show();
    /// For a loss that left the car whole: the title says why instead, the text of `key` in the player's language
    /// with `value` in place of "{0}".
    void SetTitle(std::string key, int value = 0);
    void Restart();
    void GoToMenu();

private:
    void Start() override;
    Routine Appear();

    Ref<CarModel> carModel;
    Ref<GameObject> fadeImage;
    Ref<Transform> titleText;
    Ref<Button> restart;
    Ref<Button> menu;
    Ref<GameObject> buttons;  // what holds them; it takes the keys from the wreck while they come
    float showDuration = 1;   // seconds
    float showDelay = 2;
};

}  // namespace dentwell
