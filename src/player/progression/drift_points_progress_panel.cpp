/*
 * Draws one car's drift progress as a label and a cover, either at once or step by step in a
 * routine. `UpdateProgress` has to come first, since it stores the car that supplies the label's
 * price and the reward event's argument. The routine raises the start event, moves cover, sparks
 * and label together, then raises the finish event and, if the cover is gone, the reward event.
 */
#include "player/progression/drift_points_progress_panel.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/progression/fill_image_visual_effect.h"

namespace dentwell {
namespace {

// Sixteen steps of 0.05 seconds and the rest of 0.2 make an animation of about one second.
constexpr int kFillSteps = 16;
constexpr float kStepSeconds = 0.05f;
constexpr float kRestSeconds = 0.2f;

const Registered<DriftPointsProgressPanel> kTypes;

}  // namespace

float DriftPointsProgressPanel::CoverFor(int points, int price) {
    // 250 points of 1000 leave 0.75 covered. Testing for a reached price first gives an exact 0,
    // on which `Fill` relies, and keeps 0 points at a price of 0 out of the division.
    return points >= price ? 0 : 1 - Clamp01(static_cast<float>(points) / price);
}

void DriftPointsProgressPanel::Describe(Fields& fields) {
    fields.Required("rewardProgressText", rewardProgressText);
    fields.Required("carImage", carImage);
    fields.Required("carBlockImage", carBlockImage);
    fields.Required("fillImageEffect", fillImageEffect);
    fields.Required("selectedFrameImage", selectedFrameImage);
    fields.Required("backImage", backImage);
    fields.Optional("lockedColor", lockedColor);
    fields.Optional("unlockedColor", unlockedColor);
}

void DriftPointsProgressPanel::UpdateProgress(const DriftUnlockableCarInfo& car, int currentDriftPoints,
                                              bool isCurrentLockedCar) {
    carInfo = car;
    carImage->SetSprite(car.CarImage);
    carBlockImage->SetSprite(car.CarImage);
    UpdateRewardProgressText(currentDriftPoints);
    carBlockImage->SetFillAmount(CoverFor(currentDriftPoints, car.DriftPointsPrice));
    backImage->SetColor(currentDriftPoints < car.DriftPointsPrice ? lockedColor : unlockedColor);
    selectedFrameImage->gameObject().SetActive(isCurrentLockedCar);
}

void DriftPointsProgressPanel::UpdateRewardProgressText(int points) {
    rewardProgressText->SetText(fmt::format("{}/{}", points, carInfo.DriftPointsPrice));
}

void DriftPointsProgressPanel::AnimateBlockerImageFill(float targetFill, int currentDriftPoints) {
    StartRoutine(Fill(targetFill, currentDriftPoints));
}

// A screen that closes under the animation must not leave the menu's input blocked.
void DriftPointsProgressPanel::OnDisable() {
    // Clearing the flag while reading it raises the event for an animation that was under way, and
    // not for an idle panel.
    if (std::exchange(isFilling, false)) OnAnimationFinished.Raise();
}

Routine DriftPointsProgressPanel::Fill(float targetFill, int points) {
    isFilling = true;
    OnAnimationStarted.Raise();
    const float startFill = carBlockImage->FillAmount();
    fillImageEffect->Move(startFill);
    for (int step = 1; step <= kFillSteps; ++step) {
        const float share = static_cast<float>(step) / kFillSteps;
        // From a cover of 1 to 0.5 with 500 points, step 4 has a share of 0.25: the cover stands
        // at 0.875 and the label at 125.
        ShowStep(Lerp(startFill, targetFill, share), static_cast<int>(points * share));
        co_await Seconds(kStepSeconds);
    }
    ShowStep(targetFill, points);
    co_await Seconds(kRestSeconds);
    // Cleared before the event, so that a listener which closes the screen does not make
    // `OnDisable` raise it a second time.
    isFilling = false;
    // Finish comes before reward, so the controller lifts its touch block before it opens the
    // pop-up.
    OnAnimationFinished.Raise();
    if (targetFill == 0) OnRewardReached.Raise(carInfo);
    fillImageEffect->Stop();
}

void DriftPointsProgressPanel::ShowStep(float fill, int points) {
    carBlockImage->SetFillAmount(fill);
    fillImageEffect->Move(fill);
    UpdateRewardProgressText(points);
}

}  // namespace dentwell
