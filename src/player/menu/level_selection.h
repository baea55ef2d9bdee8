#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class CarForDriftPointsPanel;
class CarForSkillTestPanel;
class CarsPanel;
class ConsumableItemsPanel;
class DriftPointProgressController;
class LevelButton;
class LevelsPanel;
class SkillTestCategoryButton;
class Text;

/// The main menu's way from the locations through a mode's list and the garage into a level.
class LevelSelection : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayButtonClick() { LoadSelectedScene(); }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void BackButtonClick() { SwitchToLocationsPanel(); }
    void LaunchSkillTestClick(SkillLevelType type);
    void LaunchDriftFreeRide();
    void SelectLocation(LevelButton& level);

    void SwitchToLocationsPanel();
    void OpenNewUnlock();
    void SelectSkillTestCategory(SkillLevelType type);
    void SelectDriftPointProgress();
    /// False when the menu has no such panel.
    bool ShowModePanel(SkillLevelType type);
    void SelectLevel(LevelButton& level);
    void SwitchToCarsPanel();
    void LoadSelectedScene();
    /// The first screen's card that leads to the level last chosen, or to the mode last opened.
    Ref<Button> HomeCard() const;

    Ref<Button> backButton;
    Ref<CarsPanel> carsPanel;
    Ref<LevelsPanel> locationsPanel;
    std::vector<Ref<LevelsPanel>> skillTestPanels;
    Ref<DriftPointProgressController> driftPointProgressController;
    Ref<GameObject> inGameAdsContainer;
    Ref<Text> locationHeaderText;
    std::vector<Ref<SkillTestCategoryButton>> skillTestCategoryButtons;
    Ref<Button> driftPointProgressButton;
    Ref<ConsumableItemsPanel> consumableItemsPanel;
    Ref<CarForSkillTestPanel> carForSkillTestPanel;
    Ref<CarForDriftPointsPanel> carForDriftPointsPanel;
    std::vector<Ref<LevelButton>> skillLevelButtons;
    std::vector<Ref<LevelButton>> locationButtons;

    Ref<LevelButton> selectedLevel;
};

}  // namespace dentwell
