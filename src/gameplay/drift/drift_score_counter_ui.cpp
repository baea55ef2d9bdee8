/*
 * Shows the drift score: the level's total, the running drift's panel, a number that floats off,
 * and a praise text. DriftScoreCounterUi is the front that receives the values and hands the last
 * two to AddDriftScore and DriftMultiplierPraiseText. It remembers only the total and the last
 * multiplier, which tells it when to praise.
 */
#include "gameplay/drift/drift_score_counter_ui.h"

#include "gameplay/drift/drift_score_system.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {

const Registered<AddDriftScore, DriftMultiplierPraiseText, DriftScoreCounterUi, CanvasCameraSetter> kTypes;

void AddDriftScore::Describe(Fields& fields) {
    fields.Required("positiveColor", positiveColor);
    fields.Required("negativeColor", negativeColor);
    fields.Optional("rectTransform", rectTransform);
    fields.Required("scoreText", scoreText);
}

void AddDriftScore::Start() {
    if (!rectTransform) rectTransform = &RectTransform::Of(*this);
    scoreText->SetAlpha(0);
}

void AddDriftScore::ShowScore(int score, Color color, float targetYPosition) {
    // Repeats the lookup from Start, since a score may be asked for before Start has run.
    if (!rectTransform) rectTransform = &RectTransform::Of(*this);
    // Tweens left from the last score would otherwise keep pulling the alpha and position away
    // from the new one.
    fade.Kill();
    move.Kill();
    rectTransform->SetAnchoredPosition(initialPosition);
    // Setting the colour brings back the alpha that the last fade ran down to 0.
    scoreText->SetColor(color);
    scoreText->SetText(fmt::format("{}", score));
    fade = TweenAlpha(*scoreText, 0, fadeDuration);
    // From y = -150 a gain rises to -50 and a loss sinks to -250. The fade takes 0.75 seconds and
    // the move 1, so the number is gone before it stops moving.
    move = TweenAnchoredPosition(*rectTransform, {initialPosition.x, targetYPosition}, moveDuration);
}

void DriftMultiplierPraiseText::Describe(Fields& fields) {
    fields.Optional("showDuration", showDuration);
    fields.Optional("hideDelay", hideDelay);
    fields.Required("praiseText", praiseText);
    fields.Required("praiseTextSpawnPoints", praiseTextSpawnPoints);
}

void DriftMultiplierPraiseText::Awake() { praiseText->transform().SetLocalScale(Vec3(0)); }

void DriftMultiplierPraiseText::Show(const DriftMultiplier& multiplier) {
    // Cancels the pending HideLater of an earlier praise, which would cut this one short, and
    // resets the scale so that the pop starts from nothing.
    Hide();
    if (!praiseTextSpawnPoints.empty()) {
        // The places are the text's siblings, so their anchored positions are its own.
        const auto& place = praiseTextSpawnPoints[Random().Range(0, static_cast<int>(praiseTextSpawnPoints.size()))];
        RectTransform::Of(*praiseText).SetAnchoredPosition(RectTransform::Of(*place).AnchoredPosition());
        praiseText->transform().SetLocalRotation(place->LocalRotation());
    }
    praiseText->SetText(multiplier.PraiseText);
    praiseText->SetColor(multiplier.PraiseTextColor);
    scale = TweenScale(praiseText->transform(), 1, showDuration).SetEase(Ease::OutBack);
    shown = true;
    // The delay runs from the start of the pop, not its end: with the defaults, 0.5 seconds of
    // growth leave about 0.5 at full size.
    hiding = StartRoutine(HideLater());
}

Routine DriftMultiplierPraiseText::HideLater() {
    co_await Seconds(hideDelay);
    Hide();
}

void DriftMultiplierPraiseText::Hide() {
    hiding.Stop();
    scale.Kill();
    praiseText->transform().SetLocalScale(Vec3(0));
    shown = false;
}

void DriftScoreCounterUi::Describe(Fields& fields) {
    fields.Required("addDriftScore", addDriftScore);
    fields.Required("DriftCounter", DriftCounter);
    fields.Required("sliderBetweenDrifts", sliderBetweenDrifts);
    fields.Required("DriftScorePanel", DriftScorePanel);
    fields.Required("DriftScore", DriftScore);
    fields.Required("Multiplier", Multiplier);
    fields.Required("multiplierPraiseText", multiplierPraiseText);
}

void DriftScoreCounterUi::Awake() {
    DriftCounter->SetText(fmt::format("Drift: {:04}", 0));
    DriftScore->SetText("0");
    Multiplier->SetText("x1");
    Hide();
}

void DriftScoreCounterUi::Show() { DriftScorePanel->SetAlpha(1); }

void DriftScoreCounterUi::Hide() {
    // The panel is made transparent rather than switched off, so its object stays active and its
    // texts can still be set.
    DriftScorePanel->SetAlpha(0);
    multiplierPraiseText->Hide();
}

void DriftScoreCounterUi::SetDriftScore(float totalDriftScore, const DriftMultiplier& row) {
    // The cast drops any fraction.
    DriftScore->SetText(fmt::format("{}", static_cast<int>(totalDriftScore)));
    Multiplier->SetText(fmt::format("x{}", row.Multiplier));
    // Compared before the stored value is replaced, so only a climb is praised: 1 to 2 is, while 2
    // to 2 and 2 to 1 are not.
    if (row.Multiplier > 0 && row.Multiplier > multiplier) ShowMultiplierText(row);
    multiplier = row.Multiplier;
}

// An earlier count is left running: the later one starts from the new total and overtakes it.
void DriftScoreCounterUi::AddScoredToCounter(float totalDriftScore) {
    const int from = driftScore;
    // The total jumps at once while the text takes half a second to catch up, so Total() may be
    // ahead of the screen. Banking 100 and then 50 counts from 100 to 150.
    driftScore += static_cast<int>(totalDriftScore);
    // The tween's callback holds its own reference to the text and does not reach through this
    // object.
    const Ref<Text> counter = DriftCounter;
    Tween::Between(*this, from, driftScore, 0.5f,
                   [counter](int value) { counter->SetText(fmt::format("Drift: {}", value)); });
}

void DriftScoreCounterUi::ShowAddScore(int score) { addDriftScore->ShowAddScore(score); }
void DriftScoreCounterUi::ShowFailScore(int score) { addDriftScore->ShowFailScore(score); }

void DriftScoreCounterUi::SetTimeBetweenDrift(float current, float max) {
    // The bar shows the grace time left: 0.25 of 1 second gives 0.75. A limit of 0 or less gives
    // an empty bar and no division by zero.
    sliderBetweenDrifts->SetValueWithoutNotify(max > 0 ? 1 - current / max : 0);
}

void DriftScoreCounterUi::ShowMultiplierText(const DriftMultiplier& row) { multiplierPraiseText->Show(row); }

void CanvasCameraSetter::Describe(Fields& fields) { fields.Required("canvas", canvas); }

void CanvasCameraSetter::Start() {
    // Canvases in other modes keep the camera setting they have. The main camera is read once,
    // here, so a later change of main camera is not followed.
    if (canvas->Mode() == RenderMode::WorldSpace) canvas->worldCamera = Camera::Main();
}

}  // namespace dentwell
