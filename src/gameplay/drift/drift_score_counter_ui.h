#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class CanvasGroup;
class RectTransform;
class Slider;
class Text;
class Transform;
struct DriftMultiplier;

/// The number that floats away from the counter when a drift is banked (rising) or lost (sinking).
class AddDriftScore : public Component {
public:
    static constexpr float fadeDuration = 0.75f;  // seconds
    static constexpr float moveDuration = 1;      // seconds
    static constexpr Vec2 initialPosition{0, -150};

    void Describe(Fields& fields) override;
    void ShowScore(int score, Color color, float targetYPosition);
    void ShowAddScore(int score) { ShowScore(score, positiveColor, -50); }
    void ShowFailScore(int score) { ShowScore(score, negativeColor, -250); }

private:
    void Start() override;

    Color positiveColor;
    Color negativeColor;
    Ref<RectTransform> rectTransform;
    Ref<Text> scoreText;
    Tween fade;
    Tween move;
};

/// Pops up beside the counter when the multiplier climbs, and is gone a moment later.
class DriftMultiplierPraiseText : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const DriftMultiplier& multiplier);
    void Hide();
    bool IsShown() const { return shown; }

private:
    void Awake() override;
    void OnDestroy() override { scale.Kill(); }
    Routine HideLater();

    float showDuration = 0.5f;  // seconds
    float hideDelay = 1;        // seconds of game time
    Ref<Text> praiseText;
    std::vector<Ref<Transform>> praiseTextSpawnPoints;
    Tween scale;
    RoutineHandle hiding;
    bool shown = false;
};

/// The level's drift total, and under it the running drift's points, multiplier and grace bar.
class DriftScoreCounterUi : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    /// The running drift, its points already rounded.
    void SetDriftScore(float totalDriftScore, const DriftMultiplier& multiplier);
    /// Counts the total up by these points.
    void AddScoredToCounter(float totalDriftScore);
    void ShowAddScore(int score);
    void ShowFailScore(int score);
    void SetTimeBetweenDrift(float current, float max);
    void ShowMultiplierText(const DriftMultiplier& multiplier);
    int Total() const { return driftScore; }

private:
    void Awake() override;

    Ref<AddDriftScore> addDriftScore;
    Ref<Text> DriftCounter;
    Ref<Slider> sliderBetweenDrifts;
    Ref<CanvasGroup> DriftScorePanel;
    Ref<Text> DriftScore;
    Ref<Text> Multiplier;
    Ref<DriftMultiplierPraiseText> multiplierPraiseText;
    int driftScore = 0;
    int multiplier = 0;  // of the last update; never reset, so the first drift is praised
};

/// Gives a canvas in the world the main camera, for its pointers.
class CanvasCameraSetter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<class Canvas> canvas;
};

}  // namespace dentwell
