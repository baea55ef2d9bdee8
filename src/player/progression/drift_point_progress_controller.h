#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/instantiate.h"
#include "player/progression/drift_unlockable_cars_data.h"

namespace dentwell {

class CanvasGroup;
class CarSelection;
class DriftPointsProgressPanel;
class DriftProgressRewardPanel;
struct DriftPointProgressData;

/// Pours newly earned drift points into the first car that is still locked, and what is left over into the next.
class DriftPointProgressController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call it with the screen showing.
    void InitializeDriftPointProgress();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Null once every car is unlocked.
    const DriftUnlockableCarInfo* LockedCar() const;
    void CarSelected() { StoreTargetPrice(); }
    void StoreTargetPrice();
    /// Gives the locked car's panel.
    Ref<DriftPointsProgressPanel> UpdatePanels(const DriftPointProgressData& data);
    void CheckNewPointsEarned(DriftPointProgressData& data, const DriftUnlockableCarInfo& car,
                              DriftPointsProgressPanel& panel);
    void AddNewPanel();
    void ListenTo(DriftPointsProgressPanel& panel);
    void ShowReward(const DriftUnlockableCarInfo& car);
    void BlockTouch();
    void UnblockTouch();

    Asset<DriftUnlockableCarsData> driftUnlockableCarsData;
    Ref<DriftProgressRewardPanel> rewardPanel;
    Ref<CarSelection> carSelection;
    Ref<CanvasGroup> touchBlocker;
    Ref<Transform> panelsParent;
    Template panelTemplate;
    std::vector<Ref<DriftPointsProgressPanel>> panels;  // one a car; those that the scene lacks are made
};

}  // namespace dentwell
