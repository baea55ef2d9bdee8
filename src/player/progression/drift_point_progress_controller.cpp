/*
 * Spends the drift points held in the save on the cars in list order, and shows each car's
 * progress on a panel. `InitializeDriftPointProgress` first draws the saved state, then books the
 * new points and starts the locked car's animation from that state. When a price is reached, the
 * panel's event opens the reward pop-up, and closing it runs the same method again, so a remainder
 * reaches the next car one pop-up at a time. Touch stays blocked between a panel's start and
 * finish events.
 */
#include "player/progression/drift_point_progress_controller.h"

#include <algorithm>

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player/garage/car_button.h"
#include "player/garage/car_selection.h"
#include "player/progression/drift_points_progress_panel.h"
#include "player/progression/reward_panels.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

const Registered<DriftPointProgressController> kTypes;

bool IsUnlocked(const DriftUnlockableCarInfo& car) {
    return std::ranges::count(SaveManager::instance()->DriftPointsProgressData.UnlockedCars, car.UniqID) > 0;
}

}  // namespace

void DriftPointProgressController::Describe(Fields& fields) {
    fields.Required("driftUnlockableCarsData", driftUnlockableCarsData);
    fields.Required("rewardPanel", rewardPanel);
    fields.Required("carSelection", carSelection);
    fields.Required("touchBlocker", touchBlocker);
    fields.Required("driftPointsProgressPanelsParent", panelsParent);
    fields.Required("driftPointsProgressPanelsTemplate", panelTemplate);
    fields.Optional("driftPointsProgressPanels", panels);
}

void DriftPointProgressController::OnEnable() {
    rewardPanel->OnPanelClosed.Add(this, &DriftPointProgressController::InitializeDriftPointProgress);
    carSelection->OnCarSelected.Add(this, &DriftPointProgressController::CarSelected);
    // Panels made by `AddNewPanel` are in this list too, so they are heard again after the screen
    // has been closed and reopened.
    for (const auto& panel : panels) ListenTo(*panel);
}

void DriftPointProgressController::OnDisable() {
    if (rewardPanel) rewardPanel->OnPanelClosed.RemoveAll(this);
    if (carSelection) carSelection->OnCarSelected.RemoveAll(this);
    for (const auto& panel : panels) {
        if (!panel) continue;
        panel->OnRewardReached.RemoveAll(this);
        panel->OnAnimationStarted.RemoveAll(this);
        panel->OnAnimationFinished.RemoveAll(this);
    }
}

void DriftPointProgressController::InitializeDriftPointProgress() {
    const Ref<SaveManager> save = SaveManager::instance();
    if (!save) return;
    DriftPointProgressData& data = save->DriftPointsProgressData;
    // `data` refers to the live save, so a copy is needed to tell whether anything has changed and
    // must be written.
    const DriftPointProgressData before = data;
    // The panels must be drawn before the points are booked, because the animation starts from the
    // cover drawn here. A panel comes back just when a car is locked, so `LockedCar()` can be
    // dereferenced.
    if (const Ref<DriftPointsProgressPanel> lockedCarPanel = UpdatePanels(data)) {
        CheckNewPointsEarned(data, *LockedCar(), *lockedCarPanel);
    } else {
        // With no car left to take them, the remaining points are dropped.
        data.NewEarnedPoints = 0;
        Log::Info("All cars are unlocked!");
    }
    if (data != before) save->Save();
    // Comes last because the booking may have unlocked a car, and the price must then be that of
    // the next one.
    StoreTargetPrice();
}

const DriftUnlockableCarInfo* DriftPointProgressController::LockedCar() const {
    const auto& cars = driftUnlockableCarsData->DriftCars;
    // The first locked car in list order is the target, whatever the prices of those behind it.
    const auto locked = std::ranges::find_if_not(cars, IsUnlocked);
    return locked == cars.end() ? nullptr : &*locked;
}

// The drift levels count points only while this price is above 0.
void DriftPointProgressController::StoreTargetPrice() {
    SaveManager& save = *SaveManager::instance();
    const DriftUnlockableCarInfo* car = LockedCar();
    const int price = car ? car->DriftPointsPrice : 0;
    // Stores the new price and compares it with the old one in a single step, so the save is
    // written just when the price differs.
    if (std::exchange(save.DriftPointsProgressData.DriftPointsToUnlockNextCar, price) != price) save.Save();
}

Ref<DriftPointsProgressPanel> DriftPointProgressController::UpdatePanels(const DriftPointProgressData& data) {
    const auto& cars = driftUnlockableCarsData->DriftCars;
    const DriftUnlockableCarInfo* lockedCar = LockedCar();
    Ref<DriftPointsProgressPanel> lockedCarPanel;
    while (panels.size() < cars.size()) AddNewPanel();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Comparing addresses works because `LockedCar` points into this same vector.
        if (&cars[i] == lockedCar) {
            lockedCarPanel = panels[i];
            panels[i]->UpdateProgress(cars[i], data.CurrentDriftPoints, true);
        } else {
            // The balance belongs to the locked car in turn. Cars already unlocked show their full
            // price and no cover, and locked ones further down show 0.
            panels[i]->UpdateProgress(cars[i], IsUnlocked(cars[i]) ? cars[i].DriftPointsPrice : 0, false);
        }
    }
    return lockedCarPanel;
}

void DriftPointProgressController::CheckNewPointsEarned(DriftPointProgressData& data, const DriftUnlockableCarInfo& car,
                                                        DriftPointsProgressPanel& panel) {
    if (data.NewEarnedPoints <= 0) return;
    // With a balance of 300 and a price of 1000, 900 new points make 1200: the car is earned, the
    // balance returns to 0 and 200 stay as new points. With 400 new points the balance becomes 700
    // and none are left.
    const int total = data.CurrentDriftPoints + data.NewEarnedPoints;
    const bool earned = total >= car.DriftPointsPrice;
    data.CurrentDriftPoints = earned ? 0 : total;
    data.NewEarnedPoints = earned ? total - car.DriftPointsPrice : 0;
    if (earned) {
        // The unlock is booked before the animation starts, so it does not depend on the animation
        // reaching its end.
        data.UnlockedCars.push_back(car.UniqID);
        carSelection->TryActivateCarForDriftPointsButton(car.UniqID);
    }
    // Passes the whole total, which can exceed the price: the label may end at 1200/1000 while the
    // cover ends at 0.
    panel.AnimateBlockerImageFill(DriftPointsProgressPanel::CoverFor(total, car.DriftPointsPrice), total);
}

void DriftPointProgressController::AddNewPanel() {
    panels.push_back(Instantiate(panelTemplate, panelsParent)->GetComponent<DriftPointsProgressPanel>());
    ListenTo(*panels.back());
}

void DriftPointProgressController::ListenTo(DriftPointsProgressPanel& panel) {
    panel.OnRewardReached.Add(this, &DriftPointProgressController::ShowReward);
    panel.OnAnimationStarted.Add(this, &DriftPointProgressController::BlockTouch);
    panel.OnAnimationFinished.Add(this, &DriftPointProgressController::UnblockTouch);
}

void DriftPointProgressController::ShowReward(const DriftUnlockableCarInfo& car) {
    rewardPanel->Init(car.CarImage);
    rewardPanel->Show();
}

void DriftPointProgressController::BlockTouch() { touchBlocker->SetBlocksRaycasts(true); }

void DriftPointProgressController::UnblockTouch() { touchBlocker->SetBlocksRaycasts(false); }

}  // namespace dentwell
