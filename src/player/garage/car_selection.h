#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/instantiate.h"
#include "save/saved_enums.h"

namespace dentwell {

class AudioClip;
class AudioSource;
class Button;
class CarButton;
class CarCustomizationManager;
class CarForDriftPointsPanel;
class CarForSkillTestPanel;
class CarModelSpawner;
class CarsData;
class CurrentCarData;
class CustomizationPanelsManager;
class MoneyDisplay;
class ScrollRect;
class Selectable;
class Text;
struct CarInfo;

namespace Vorn {
class CarController;
}

/// The garage: a button for each car of the catalogue, the chosen car on the stage, and what it takes to drive it.
class CarSelection : public Component {
public:
    Event<> OnPlayButtonClick;
    /// A tap on Buy with too little money.
    Event<> OnNotEnoughMoney;
    Event<CarButton&, Vorn::CarController&> OnCarSelected;

    void Describe(Fields& fields) override;
    /// The menu may ask for a car as it starts, by when the buttons must stand.
    int ExecutionOrder() const override { return -5; }

    /// The one on the stage; empty until a car has been selected.
    Ref<Vorn::CarController> SelectedCar() const { return selectedCar; }
    /// Unless a car is selected: the saved current car, else the first.
    void SetupDefaultCarSelection();
    void SelectDefaultCar();
    /// Does nothing for a car without a button.
    void SelectCarById(std::string_view uniqID);

    /// A family's levels are not to be driven in the car that they pay.
    void HideCarForSkillTest(SkillLevelType type);
    void ShowCarsForSkillTest();
    void ActivateButtonsDriftMode(bool active);
    void TryActivateCarForDriftPointsButton(std::string_view uniqID);
    void MoveCarsScrollToSelected();
    /// As the player leaves the garage, a car that was only looked at makes way for the last one that can be driven,
    /// so that the stage of the menu shows what a level would give.
    void KeepTheChosenCar();
    static bool IsRewardedAvailable();

private:
    enum class Lock { None, LevelFamily, DriftPoints, Price };
    using CarButtons = std::vector<Ref<CarButton>>;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FocusMoved(const Ref<Selectable>& focused);

    void AddCarButton(const CarInfo& car);
    void SelectCar(CarButton& button);
    void CardPressed(CarButton& button);
    /// The card that the keys' ring stands on, if it stands on one.
    Ref<CarButton> FocusedCard() const;
    Lock LockOf(const CarInfo& car) const;
    const CarInfo& InfoOf(const CarButton& button) const;
    int SelectedIndex() const;

    void UpdateUI();
    void ShowCustomizationPanels(const CarInfo& car);
    void KeepKeysOnPlay();

    void PlayButtonClick();
    void BuyButtonClick();
    void PlayForRewardButtonClick();
    void UnlockForThisVisit();
    void LockedCarButtonClick();
    void CustomizationSelected(CustomizationType type, int index);
    void MoveLeft() { Move(-1); }
    void MoveRight() { Move(1); }
    void Move(int direction);
    void MoveCarsScrollRectToIndex(int index);

    Ref<Button> playButton;
    Ref<Button> buyButton;
    Ref<Button> playForRewardButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Text> priceText;
    Ref<Text> carNameText;
    Ref<ScrollRect> carsScrollRect;
    Template carButtonTemplate;
    Ref<Transform> parent;
    Ref<CarForSkillTestPanel> carForSkillTestPanel;
    Ref<CarForDriftPointsPanel> carForDriftPointsPanel;
    Ref<CarModelSpawner> carModelSpawner;
    Ref<CarCustomizationManager> carCustomizationManager;
    Ref<CustomizationPanelsManager> customizationPanelsManager;
    Ref<MoneyDisplay> moneyDisplay;
    Asset<CarsData> carsData;
    Asset<CurrentCarData> currentCarData;
    Asset<AudioClip> purchase;
    std::string deadEndRunCarUniqID;
    bool selectAtStart = false;  // for a menu that has the stage as its backdrop

    Ref<AudioSource> source;
    CarButtons carButtons;
    CarButtons carButtonsForSkillTest;
    CarButtons carButtonsForWipeOut;
    CarButtons carButtonsForDriftPoints;
    Ref<CarButton> selectedCarButton;
    Ref<CarButton> chosenCarButton;  // the last selected that could be driven
    Ref<Vorn::CarController> selectedCar;
    std::set<std::string, std::less<>> unlockedForReward;  // for this visit only
    bool selectionComplete = false;
    int carsLoadedCount = 0;  // since what nothing uses was last let go
};

}  // namespace dentwell
