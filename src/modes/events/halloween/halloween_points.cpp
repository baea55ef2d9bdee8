/*
 * Keeps the event's points in the save and shows points in two widgets: the level's own counter,
 * and a result panel that counts the total up while a cover drains. The two free functions are the
 * way to the save here, one writing and one reading. The widgets never write to it, so whoever
 * adds points to a counter must also bank them.
 */
#include "modes/events/halloween/halloween_points.h"

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/progression/fill_image_visual_effect.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {
namespace {

const Registered<HalloweenPointsDisplay, HalloweenLevelsResultPanel> kTypes;

constexpr float kPunchScale = 1.5f;
constexpr float kPunchSeconds = 0.5f;  // each way; the label changes at the peak
constexpr float kSparksLinger = 0.5f;  // seconds

}  // namespace

void BankHalloweenPoints(int points) {
    const auto save = SaveManager::instance();
    if (!save) return;
    ThematicEventData* event = save->ThematicEventsData.GetEventData(ThematicEventType::Halloween2025);
    // With no save, or no data for this event, the points are dropped and no analytics event is
    // sent.
    if (!event) return;
    event->AddPoints(points);
    save->Save();
    if (const auto sender = AnalyticsSender::instance()) {
        sender->Send(AnalyticsSender::HalloweenPointsCollectedEvent, std::to_string(event->PointsCollected), false);
    }
}

int HalloweenPointsCollected() {
    const auto save = SaveManager::instance();
    return save ? save->GetEventPassPoints(ThematicEventType::Halloween2025) : 0;
}

void HalloweenPointsDisplay::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Optional("pointsDisplayMode", pointsDisplayMode);
    fields.Operation("LoadPointsFromSave", this, &HalloweenPointsDisplay::LoadPointsFromSave);
}

void HalloweenPointsDisplay::Start() {
    if (pointsDisplayMode == PointsDisplayMode::TotalColleted) {
        gameObject().SetActive(false);
        return;
    }
    text->SetText(std::to_string(collected));
}

void HalloweenPointsDisplay::AddPoints(int points) {
    // The count changes at once and only the label lags, so Collected() is right even in the
    // middle of the punch.
    collected += points;
    // Drops a label change still waiting. Adding 3 and then 5 within half a second to an empty
    // counter shows 8, without 3 in between.
    updating.Stop();
    updating = StartRoutine(UpdateLabel());
}

void HalloweenPointsDisplay::LoadPointsFromSave() { text->SetText(std::to_string(HalloweenPointsCollected())); }

Routine HalloweenPointsDisplay::UpdateLabel() {
    // Finishes a punch still running, so that the new one grows from the resting size and not from
    // a half-grown one.
    scaleTween.Complete();
    scaleTween = TweenScale(text->transform(), kPunchScale, kPunchSeconds).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(kPunchSeconds);
    text->SetText(std::to_string(collected));
}

void HalloweenLevelsResultPanel::Describe(Fields& fields) {
    fields.Required("pointsText", pointsText);
    fields.Required("fillImageEffect", fillImageEffect);
    fields.Required("carBlockImage", carBlockImage);
    fields.Optional("changeDuration", changeDuration);
}

void HalloweenLevelsResultPanel::Start() {
    previousTotalPoints = HalloweenPointsCollected();
    // The cover shows the share still missing: at 75 points it is 1 - 75/300 = 0.75, at 300 it is
    // gone.
    carBlockImage->SetFillAmount(1 - static_cast<float>(previousTotalPoints) / Constants::HalloweenPointsToUnlockCar);
    WriteTotal(previousTotalPoints);
}

void HalloweenLevelsResultPanel::UpdateResult(int collected) {
    // Once the car is unlocked neither the number nor the cover moves any more.
    if (previousTotalPoints >= Constants::HalloweenPointsToUnlockCar) return;
    textUpdateTween.Kill();
    // The tween writes each step back into previousTotalPoints, so that field follows the number
    // on the label.
    textUpdateTween = Tween::To(
        *this, [this] { return previousTotalPoints; },
        [this](int total) {
            previousTotalPoints = total;
            WriteTotal(total);
        },
        previousTotalPoints + collected, changeDuration);
    StartRoutine(DrainBlocker(collected));
}

void HalloweenLevelsResultPanel::WriteTotal(int total) {
    pointsText->SetText(fmt::format("{}/{}", total, Constants::HalloweenPointsToUnlockCar));
}

Routine HalloweenLevelsResultPanel::DrainBlocker(int collected) {
    // The share of the cover to take off per step. With 30 collected and the default 1.5 seconds
    // there are about 75 steps, each taking 30 / (75 * 300) = 0.00133, which adds up to 0.1, or
    // 30/300.
    const float delta = static_cast<float>(collected) /
                        (changeDuration / progressAnimationStep * Constants::HalloweenPointsToUnlockCar);
    fillImageEffect->Move(carBlockImage->FillAmount());
    for (float remaining = changeDuration; remaining > 0; remaining -= progressAnimationStep) {
        carBlockImage->SetFillAmount(carBlockImage->FillAmount() - delta);
        fillImageEffect->Move(carBlockImage->FillAmount());
        co_await Seconds(progressAnimationStep);
    }
    co_await Seconds(kSparksLinger);
    fillImageEffect->Stop();
}

}  // namespace dentwell
