#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace dentwell {

class Button;
class PopUpPanel;
class Text;

/// The war's end: how many bots went, how many hits paid and what they paid.
class WarWinPanel : public Component {
public:
    // The texts' keys, spelt as the tables have them.
    static constexpr std::string_view EnemiesDestroyedTextKey = "emenies_destroyed";
    static constexpr std::string_view TotalCollisionsTextKey = "total_collisions";
    static constexpr std::string_view TotalMoneyEarnedTextKey = "total_money_earned";

    void Describe(Fields& fields) override;
    /// Showing it again refreshes the numbers.
    void ShowWinPanel(int destroyedEnemiesCount, int totalCollisionsCount, int totalMoneyAmount);
    void Restart();
    void GoToMenu();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PopUpPanel> popUpPanel;
    Ref<Text> destroyedEnemiesText;
    Ref<Text> totalCollisionsText;
    Ref<Text> totalMoneyAmountText;
    Ref<Button> restart;
    Ref<Button> menu;
};

}  // namespace dentwell
