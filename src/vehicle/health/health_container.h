#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class CarHealth;
class Image;
class Text;

/// The player's health bar on the screen. Authored: `healthBar` and, optionally, `healthPercentText`.
class HealthContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void InitCarHealth(CarHealth& health);
    /// Takes a percentage as `CarHealth` sends it, where 1 also stands for nothing left.
    void UpdateHealthBar(int currentHealth);

private:
    void UpdateImage(int percent);
    void UpdateText(int percent);

    Ref<Image> healthBar;
    Ref<Text> healthPercentText;
};

}  // namespace dentwell
