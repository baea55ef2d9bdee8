/*
 * Builds cards from the catalogue and keeps one of them selected, with its model on the stage and
 * the buttons that fit its lock. Taps, the arrows, the keys' ring and the default choice all end
 * in SelectCar, which spawns the model, saves the id, copies the car into currentCarData and
 * refreshes the controls through UpdateUI. LockOf works the lock out afresh from the catalogue,
 * the save and the cars unlocked by an ad, so code that changes one of these for the selected car
 * must call UpdateUI afterwards. Play closes the selection: from then on SelectCar returns at
 * once.
 */
#include "player/garage/car_selection.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"
#include "platform/sound/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/cars_data.h"
#include "player/garage/car_button.h"
#include "player/garage/car_lock_panels.h"
#include "player/garage/car_model_spawner.h"
#include "player/garage/customization/car_customization_manager.h"
#include "player/garage/customization/customization_panels_manager.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_sender.h"
#include "services/remote_config/remote_config_service.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

const Registered<CarSelection> kTypes;

constexpr int kLoadsBetweenUnloads = 4;

bool IsDeadEndRunSwitchedOff() {
    const auto config = RemoteConfigHelper::GetConfig<CustomLevelsDisableConfig>(RemoteConfigType::DisableCustomLevels);
    // Without a config the answer is false, so the car keeps its card.
    return config && std::ranges::count(config->LevelsToDisable, "DeadEndRun") > 0;
}

bool IsUnlockedByDriftPoints(std::string_view uniqID) {
    return std::ranges::count(SaveManager::instance()->DriftPointsProgressData.UnlockedCars, uniqID) > 0;
}

/// The reward cars of these families can be driven from the start.
bool LendsItsRewardCar(SkillLevelType family) {
    // For these families LockOf leaves out the level check only; its drift point and price checks
    // still apply to the car.
    return family == SkillLevelType::SkillTest || family == SkillLevelType::WipeOut ||
           family == SkillLevelType::DeadEndRun;
}

Ref<CarButton> FindButton(const std::vector<Ref<CarButton>>& buttons, std::string_view uniqID) {
    const auto found = std::ranges::find_if(buttons, [&](const auto& button) { return button->UniqID() == uniqID; });
    return found == buttons.end() ? nullptr : *found;
}

}  // namespace

void CarSelection::Describe(Fields& fields) {
    fields.Required("playButton", playButton);
    fields.Required("buyButton", buyButton);
    fields.Required("playForRewardButton", playForRewardButton);
    fields.Required("leftButton", leftButton);
    fields.Required("rightButton", rightButton);
    fields.Required("priceText", priceText);
    fields.Required("carNameText", carNameText);
    fields.Required("carsScrollRect", carsScrollRect);
    fields.Required("carButtonTemplate", carButtonTemplate);
    fields.Required("parent", parent);
    fields.Required("carForSkillTestPanel", carForSkillTestPanel);
    fields.Required("carForDriftPointsPanel", carForDriftPointsPanel);
    fields.Required("carModelSpawner", carModelSpawner);
    fields.Required("carCustomizationManager", carCustomizationManager);
    fields.Required("customizationPanelsManager", customizationPanelsManager);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Required("carsData", carsData);
    fields.Required("currentCarData", currentCarData);
    fields.Optional("purchase", purchase);
    fields.Optional("deadEndRunCarUniqID", deadEndRunCarUniqID);
    fields.Optional("selectAtStart", selectAtStart);
    fields.Optional("OnNotEnoughMoney", OnNotEnoughMoney);
    fields.Operation("LockedCarButtonClick", this, &CarSelection::LockedCarButtonClick);
}

void CarSelection::OnEnable() {
    // Each Add here has its RemoveAll in OnDisable. Keep the two in step when a control is added,
    // or a disabled garage would go on answering it.
    playButton->onClick.Add(this, &CarSelection::PlayButtonClick);
    buyButton->onClick.Add(this, &CarSelection::BuyButtonClick);
    playForRewardButton->onClick.Add(this, &CarSelection::PlayForRewardButtonClick);
    leftButton->onClick.Add(this, &CarSelection::MoveLeft);
    rightButton->onClick.Add(this, &CarSelection::MoveRight);
    carForSkillTestPanel->OnLaunchSkillTestClick.Add(this, &CarSelection::SelectDefaultCar);
    carForDriftPointsPanel->OnCarForSkillTestButtonClick.Add(this, &CarSelection::SelectDefaultCar);
    customizationPanelsManager->OnCustomizationSelect.Add(this, &CarSelection::CustomizationSelected);
    Focus::Changed().Add(this, &CarSelection::FocusMoved);
}

void CarSelection::OnDisable() {
    for (const Ref<Button>& button : {playButton, buyButton, playForRewardButton, leftButton, rightButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
    if (carForSkillTestPanel) carForSkillTestPanel->OnLaunchSkillTestClick.RemoveAll(this);
    if (carForDriftPointsPanel) carForDriftPointsPanel->OnCarForSkillTestButtonClick.RemoveAll(this);
    if (customizationPanelsManager) customizationPanelsManager->OnCustomizationSelect.RemoveAll(this);
    Focus::Changed().RemoveAll(this);
}

void CarSelection::Start() {
    // LockOf, which AddCarButton calls for each card, reads the save through its instance, so no
    // card may be made without one.
    if (!SaveManager::instance()) return Log::Error("CarSelection: there is no save, so the garage stays empty.");
    source = GetComponent<AudioSource>();
    const bool deadEndRunIsOff = IsDeadEndRunSwitchedOff();
    for (const CarInfo& car : carsData->CarsInfo()) {
        if (!deadEndRunIsOff || car.UniqID != deadEndRunCarUniqID) AddCarButton(car);
    }
    // The cards must stand before this, as it looks for the saved car among them and falls back on
    // the first.
    if (selectAtStart) SetupDefaultCarSelection();
}

void CarSelection::AddCarButton(const CarInfo& car) {
    // SpawnCar needs a container under this id, so it is made together with the card, long before
    // the car's model is loaded.
    carModelSpawner->SpawnCarContainer(car.UniqID, car.MainMenuCameraPosition);
    const Ref<CarButton> button = Instantiate(carButtonTemplate, parent)->GetComponent<CarButton>();
    button->Init(car);
    button->SetForSale(LockOf(car) == Lock::Price);
    button->OnSelectCar.Add(this, &CarSelection::CardPressed);
    carButtons.push_back(button);

    if (car.IsCarForSkillTest && car.SkillLevelType == SkillLevelType::WipeOut) carButtonsForWipeOut.push_back(button);
    if (car.IsCarForSkillTest && car.SkillLevelType == SkillLevelType::SkillTest) {
        carButtonsForSkillTest.push_back(button);
    }
    if (car.CarForDriftPoints) {
        carButtonsForDriftPoints.push_back(button);
        // A drift point car has no visible card until it is unlocked.
        // TryActivateCarForDriftPointsButton brings the card out later, within the same visit.
        button->gameObject().SetActive(IsUnlockedByDriftPoints(car.UniqID));
    }
}

// The keys' ring on a car's card shows that car, as a tap on the card would; a ring that only passes over the cards on
// its way elsewhere shows each in turn, as the arrows under the strip do.
void CarSelection::FocusMoved(const Ref<Selectable>& focused) {
    if (!focused || carButtons.empty()) return;
    // The test against the selected card keeps a ring that returns to the shown car from doing
    // anything.
    if (const Ref<CarButton> card = FocusedCard(); card && card != selectedCarButton) SelectCar(*card);
}

Ref<CarButton> CarSelection::FocusedCard() const {
    const Ref<Selectable> focused = Focus::Current();
    if (!focused) return nullptr;
    const auto found = std::ranges::find_if(
        carButtons, [&](const Ref<CarButton>& card) { return &card->gameObject() == &focused->gameObject(); });
    return found == carButtons.end() ? nullptr : *found;
}

// A tap chooses the car. Enter on the card of the car that is shown goes on with it: into the level when it can be
// driven, else to what would unlock it.
void CarSelection::CardPressed(CarButton& button) {
    // Only a press on a card that both holds the ring and is already selected gets past this line.
    // With car A shown and the ring on A, a tap on B selects B, and Enter on A goes on to the
    // lines below.
    if (FocusedCard().Get() != &button || selectedCarButton.Get() != &button) return SelectCar(button);
    // Once Play has been pressed, a second Enter must not raise its click again while the level is
    // on its way.
    if (selectionComplete) return;
    // UpdateUI has already turned the lock into active buttons, so their state is read here
    // instead of asking LockOf again. Raising the click runs all that listens to Play, just as a
    // tap would.
    if (playButton->gameObject().ActiveInHierarchy()) return playButton->onClick.Raise();
    for (const Ref<Button>& next : {buyButton, playForRewardButton}) {
        if (next->gameObject().ActiveInHierarchy()) return Focus::Set(next);
    }
}

void CarSelection::SetupDefaultCarSelection() {
    // A car that was selected earlier, for instance by SelectCarById, is kept.
    if (selectedCarButton || carButtons.empty()) return;
    const Ref<CarButton> saved = FindButton(carButtons, SaveManager::instance()->uniqIDCurrentCar);
    SelectCar(saved ? *saved : *carButtons.front());
}

void CarSelection::SelectDefaultCar() {
    if (!carButtons.empty()) SelectCar(*carButtons.front());
}

void CarSelection::SelectCarById(std::string_view uniqID) {
    if (const Ref<CarButton> button = FindButton(carButtons, uniqID)) SelectCar(*button);
}

void CarSelection::SelectCar(CarButton& button) {
    // Spawning is costly and Show destroys the car before, so selecting the same card again must
    // end here. Callers rely on this and may ask twice, as Move can through the ring.
    if (selectedCarButton.Get() == &button || selectionComplete) return;
    const CarInfo& info = InfoOf(button);
    const Ref<Vorn::CarController> car = carModelSpawner->SpawnCar(info.UniqID, Template::Load(info.ResourcePath));
    // Nothing has been changed up to here, so when the model can't be made the earlier car stays
    // on the stage and stays selected.
    if (!car) return;
    carModelSpawner->Show(info.UniqID, *car);
    // The customizer has to be registered before UpdateCarCustomization below, which finds it by
    // the car's id and does nothing without it.
    carCustomizationManager->TryAddCarCustomizer(info.UniqID, car->GetComponent<CarCustomizer>());

    if (selectedCarButton) selectedCarButton->ResetCarButton();
    selectedCarButton = button;
    button.Select();
    // The cars shown before are gone; every fifth, so is what only they used.
    if (++carsLoadedCount > kLoadsBetweenUnloads) {
        Resources::UnloadUnused();
        carsLoadedCount = 0;
    }

    // The copy comes before the customization, which is handed CurrentCarInfo and writes colour
    // and skin into that car's material.
    currentCarData->Clone(info);
    // The id is saved for a locked car too, one that is only being looked at. KeepTheChosenCar
    // puts a drivable one back when the panel is hidden.
    SaveManager::instance()->uniqIDCurrentCar = info.UniqID;
    SaveManager::instance()->Save();
    carCustomizationManager->UpdateCarCustomization(*currentCarData->CurrentCarInfo);
    UpdateUI();

    // Set before the event, so that a listener that asks SelectedCar gets the new car and not the
    // one just destroyed.
    selectedCar = car;
    OnCarSelected.Raise(button, *car);
}

// GetCarInfo's result is used without a test. That holds because the cards are made from the same
// carsData; a card for a car outside it would break this.
const CarInfo& CarSelection::InfoOf(const CarButton& button) const { return *carsData->GetCarInfo(button.UniqID()); }

CarSelection::Lock CarSelection::LockOf(const CarInfo& car) const {
    // The order decides which lock wins. A reward car of a family that doesn't lend it stays
    // locked by its levels, whatever its price. After that, a car unlocked by drift points is free
    // at once, and one not yet unlocked asks for points, never for money. Price is left for the
    // rest: a car at 500 that can be bought and is in no pack gives Lock::Price until it is bought
    // or unlocked by an ad, while one at 0 gives Lock::None.
    if (car.IsCarForSkillTest && !LendsItsRewardCar(car.SkillLevelType) &&
        !CarForSkillTestPanel::CheckCarUnlock(car.SkillLevelsToUnlock, car.SkillLevelType)) {
        return Lock::LevelFamily;
    }
    if (IsUnlockedByDriftPoints(car.UniqID)) return Lock::None;
    if (car.CarForDriftPoints) return Lock::DriftPoints;
    if (!car.CanCarBeBought || car.IsInCarPack || car.Price == 0) return Lock::None;
    const bool paid = SaveManager::instance()->CheckCarBought(car.UniqID) || unlockedForReward.contains(car.UniqID);
    return paid ? Lock::None : Lock::Price;
}

void CarSelection::UpdateUI() {
    const CarInfo& car = InfoOf(*selectedCarButton);
    const Lock lock = LockOf(car);
    carNameText->SetText(car.CarName);
    priceText->SetText(std::to_string(car.Price));
    selectedCarButton->SetForSale(lock == Lock::Price);
    // A locked car leaves this as it was: after drivable A and then locked B, it still points to
    // A, which is what KeepTheChosenCar goes back to.
    if (lock == Lock::None) chosenCarButton = selectedCarButton;
    playButton->gameObject().SetActive(lock == Lock::None);
    buyButton->gameObject().SetActive(lock == Lock::Price);
    playForRewardButton->gameObject().SetActive(lock == Lock::Price);
    // All panels are hidden first, so the branches below only have to show what belongs to this
    // car, and nothing stays from the one before.
    carForSkillTestPanel->Hide();
    carForDriftPointsPanel->Hide();
    customizationPanelsManager->HideAllPanels();

    if (lock == Lock::LevelFamily) {
        carForSkillTestPanel->Show(car.SkillLevelsToUnlock, car.SkillLevelType);
    } else if (lock == Lock::DriftPoints) {
        carForDriftPointsPanel->Show(SaveManager::instance()->DriftPointsProgressData.CurrentDriftPoints, car.UniqID);
    } else {
        // Reached for Lock::None and for Lock::Price, so a car that is still for sale shows its
        // customization panels as well.
        ShowCustomizationPanels(car);
    }
    // Last, because it looks at which buttons are active after the lock has switched them.
    KeepKeysOnPlay();
}

// Enter plays: a ring left on a button that has just gone, as Buy once the car is bought, moves to Play as soon as the
// car can be driven. The arrows go on changing the car from there; a ring on a car's card stays with the cards.
void CarSelection::KeepKeysOnPlay() {
    if (!Focus::IsShown() || !playButton->gameObject().ActiveInHierarchy()) return;
    const Ref<Selectable> current = Focus::Current();
    if (!current || !current->gameObject().ActiveInHierarchy()) Focus::Set(playButton);
}

void CarSelection::KeepTheChosenCar() {
    if (!selectedCarButton || LockOf(InfoOf(*selectedCarButton)) == Lock::None) return;
    const auto drivable = [&](const Ref<CarButton>& button) {
        return button->gameObject().ActiveSelf() && LockOf(InfoOf(*button)) == Lock::None;
    };
    // The remembered card is tested again, as it may have been hidden since it was selected. Then
    // the first visible card without a lock takes its place, and if there is none the locked car
    // stays.
    if (!chosenCarButton || !drivable(chosenCarButton)) {
        const auto first = std::ranges::find_if(carButtons, drivable);
        chosenCarButton = first == carButtons.end() ? nullptr : *first;
    }
    if (!chosenCarButton) return;
    SelectCar(*chosenCarButton);
    MoveCarsScrollToSelected();
}

void CarSelection::ShowCustomizationPanels(const CarInfo& car) {
    const auto offer = [&](CustomizationType type) {
        // The buttons are brought up to date for this car before their panel is shown.
        customizationPanelsManager->UpdateButtons(type, car.UniqID);
        customizationPanelsManager->ShowPanel(type);
    };
    customizationPanelsManager->SetColorsPanelActive(car.CanChangeColor);
    if (car.CanChangeWheels) offer(CustomizationType::Wheel);
    if (car.CanChangeSkin) offer(CustomizationType::Skin);
    offer(CustomizationType::Trail);
}

void CarSelection::HideCarForSkillTest(SkillLevelType type) {
    if (type != SkillLevelType::WipeOut && type != SkillLevelType::SkillTest) return;
    for (const auto& button : type == SkillLevelType::WipeOut ? carButtonsForWipeOut : carButtonsForSkillTest) {
        if (LockOf(InfoOf(*button)) != Lock::None) button->gameObject().SetActive(false);
        // Stands apart from the hiding above: a selected car of this family gives way to the first
        // card even when it has no lock and its own card stays visible.
        if (button == selectedCarButton) SelectDefaultCar();
    }
}

void CarSelection::ShowCarsForSkillTest() {
    for (const auto& button : carButtonsForSkillTest) button->gameObject().SetActive(true);
    for (const auto& button : carButtonsForWipeOut) button->gameObject().SetActive(true);
}

void CarSelection::ActivateButtonsDriftMode(bool active) {
    for (const auto& button : carButtons) button->SetDriftModeActive(active);
}

void CarSelection::TryActivateCarForDriftPointsButton(std::string_view uniqID) {
    const Ref<CarButton> button = FindButton(carButtonsForDriftPoints, uniqID);
    if (!button) return;
    button->gameObject().SetActive(true);
    // The buttons on show still follow the old lock. LockOf reads the unlocked cars from the save,
    // so the unlock must be written there before this method is called.
    if (button == selectedCarButton) UpdateUI();
}

bool CarSelection::IsRewardedAvailable() { return AdsManager::IsAdReady(AdKind::Rewarded); }

void CarSelection::PlayButtonClick() {
    if (!selectedCarButton) return Log::Error("CarSelection: no car has been chosen.");
    if (const auto sender = AnalyticsSender::instance()) {
        sender->Send(AnalyticsSender::SelectCarEventName, selectedCarButton->CarName(), true);
    }
    // Set before the event is raised, so that no listener and no later tap can change the car that
    // the level is about to use.
    selectionComplete = true;
    playButton->HoldPressed(true);  // until the level comes, which may be after an ad
    Resources::UnloadUnused();
    OnPlayButtonClick.Raise();
}

void CarSelection::BuyButtonClick() {
    const CarInfo& car = InfoOf(*selectedCarButton);
    SaveManager& save = *SaveManager::instance();
    // Money equal to the price is enough: 500 buys a car at 500, 499 raises OnNotEnoughMoney and
    // changes nothing.
    if (save.money < car.Price) {
        PlayInterfaceSound(SoundNames::UiError);
        return OnNotEnoughMoney.Raise();
    }
    // In this order one write holds both the car and its price.
    save.BuyCar(car.UniqID);
    moneyDisplay->DecreaseMoney(car.Price);
    if (source && purchase) source->PlayOneShot(purchase);
    // LockOf now finds the car bought, so Buy and the ad button go and Play appears.
    UpdateUI();
}

void CarSelection::PlayForRewardButtonClick() { AdsManager::ShowRewardedAd({this, &CarSelection::UnlockForThisVisit}); }

void CarSelection::UnlockForThisVisit() {
    if (!selectedCarButton) return;
    // Kept in this component and not in the save, so the price lock is back when the garage is
    // created anew.
    unlockedForReward.insert(selectedCarButton->UniqID());
    UpdateUI();
}

void CarSelection::LockedCarButtonClick() {
    buyButton->gameObject().SetActive(true);
    playForRewardButton->gameObject().SetActive(true);
}

void CarSelection::CustomizationSelected(CustomizationType type, int index) {
    if (selectedCarButton) carCustomizationManager->ApplyCustomization(*currentCarData->CurrentCarInfo, type, index);
}

int CarSelection::SelectedIndex() const {
    const auto found = std::ranges::find(carButtons, selectedCarButton);
    // Without a selected card this gives 0, so the arrows and the scrolling start from the first
    // card.
    return found == carButtons.end() ? 0 : static_cast<int>(found - carButtons.begin());
}

void CarSelection::Move(int direction) {
    const int count = static_cast<int>(carButtons.size());
    for (int step = 1; step < count; ++step) {
        // Adding count keeps the sum from going below zero, as step stays under count. With 5
        // cards, from index 0 to the left: (0 - 1 + 5) % 5 = 4, the last card. From 4 to the
        // right: (4 + 1 + 5) % 5 = 0.
        const int index = (SelectedIndex() + direction * step + count) % count;
        // Hidden cards are stepped over. When no other card is visible the loop runs out and the
        // car stays.
        if (!carButtons[index]->gameObject().ActiveSelf()) continue;
        MoveCarsScrollRectToIndex(index);
        // A ring on the cards goes with the car, round from the last card to the first.
        if (FocusedCard()) Focus::Set(carButtons[index]->GetComponent<Button>());
        return SelectCar(*carButtons[index]);
    }
}

void CarSelection::MoveCarsScrollToSelected() { MoveCarsScrollRectToIndex(SelectedIndex()); }

void CarSelection::MoveCarsScrollRectToIndex(int index) {
    if (index < 0 || index >= std::ssize(carButtons)) return;
    // The widths and positions read below must already include cards that were just shown or
    // hidden.
    Layout::UpdateNow();
    const float range = carsScrollRect->content->Width() - carsScrollRect->Viewport().Width();
    // The strip fits into its viewport, so there is nothing to scroll, and the division below
    // would have no valid range.
    if (range <= 0) return;
    const RectTransform& button = RectTransform::Of(*carButtons[index]);
    // With content 2000 wide and a viewport of 800 the range is 1200. A card 200 wide at x 700
    // gives (700 - 100) / 1200 = 0.5, and one at 1900 gives 1.5, which is clamped to 1, the end of
    // the strip.
    carsScrollRect->SetHorizontalNormalizedPosition(
        Clamp01((button.AnchoredPosition().x - button.Width() / 2) / range));
}

}  // namespace dentwell
