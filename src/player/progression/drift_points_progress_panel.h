#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "player/progression/drift_unlockable_cars_data.h"

namespace dentwell {

class FillImageVisualEffect;
class Image;
class Text;

/// One car of the drift-points screen, under a cover that the points push back.
class DriftPointsProgressPanel : public Component {
public:
    Event<const DriftUnlockableCarInfo&> OnRewardReached;
    Event<> OnAnimationStarted;
    Event<> OnAnimationFinished;

    /// The share of a car that those points leave covered.
    static float CoverFor(int points, int price);

    void Describe(Fields& fields) override;

    void UpdateProgress(const DriftUnlockableCarInfo& car, int currentDriftPoints, bool isCurrentLockedCar);
    /// The label counts up from 0. A `targetFill` of 0 ends in `OnRewardReached`.
    void AnimateBlockerImageFill(float targetFill, int currentDriftPoints);
    void UpdateRewardProgressText(int points);

private:
    void OnDisable() override;
    Routine Fill(float targetFill, int points);
    void ShowStep(float fill, int points);

    Ref<Text> rewardProgressText;
    Ref<Image> carImage;
    Ref<Image> carBlockImage;
    Ref<FillImageVisualEffect> fillImageEffect;
    Ref<Image> selectedFrameImage;
    Ref<Image> backImage;
    Color lockedColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color unlockedColor{0, 1, 0, 1};

    DriftUnlockableCarInfo carInfo;
    bool isFilling = false;
};

}  // namespace dentwell
