#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class FillImageVisualEffect;
class Image;
class Text;

namespace Constants {
/// The event total at which the pass gives the event car.
inline constexpr int HalloweenPointsToUnlockCar = 300;
}  // namespace Constants

/// Adds a level's pumpkins to the event's points, saves, and reports the new total.
void BankHalloweenPoints(int points);
/// The event's points so far; 0 without a save.
int HalloweenPointsCollected();

enum class PointsDisplayMode { CollectOnLevel, TotalColleted };

/// The level's pumpkin counter. The label catches up half a second after the last addition, with a punch.
class HalloweenPointsDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    int Collected() const { return collected; }
    void AddPoints(int points);
    void LoadPointsFromSave();

private:
    void Start() override;
    void OnDestroy() override { scaleTween.Kill(); }
    Routine UpdateLabel();

    Ref<Text> text;
    PointsDisplayMode pointsDisplayMode = PointsDisplayMode::CollectOnLevel;
    RoutineHandle updating;
    int collected = 0;
    Tween scaleTween;
};

/// The event total over the event car, "N/300", and a cover over the car that drains as the total grows.
class HalloweenLevelsResultPanel : public Component {
public:
    static constexpr float progressAnimationStep = 0.02f;  // seconds

    void Describe(Fields& fields) override;
    void UpdateResult(int collected);

private:
    void Start() override;
    void OnDestroy() override { textUpdateTween.Kill(); }
    void WriteTotal(int total);
    Routine DrainBlocker(int collected);

    Ref<Text> pointsText;
    Ref<FillImageVisualEffect> fillImageEffect;
    Ref<Image> carBlockImage;
    float changeDuration = 1.5f;  // seconds
    Tween textUpdateTween;
    int previousTotalPoints = 0;
};

}  // namespace dentwell
