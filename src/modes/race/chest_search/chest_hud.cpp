/*
 * Shows the chest hunt's passing messages and its wave counter. AppearingText fades a message in
 * and out, while CollectedChestsVisualization is set up once by Init, relabelled by StartNewWave
 * and made to jump by CollectChest. Init has to come first, since the other two print the numbers
 * it stores.
 */
#include "modes/race/chest_search/chest_hud.h"

#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

const Registered<AppearingText, CollectedChestsVisualization> kTypes;

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpScale = 1.5f;

}  // namespace

void AppearingText::Describe(Fields& fields) {
    fields.Required("textComponent", textComponent);
    fields.Optional("hideEase", hideEase);
}

// Any fade still running is killed first, or two would pull at the same alpha. The new one starts
// from the current alpha, and hideEase shapes only the way out.
void AppearingText::ShowText(std::string text, float showDuration, float hideDuration) {
    _fadeSequence.Kill();
    textComponent->SetText(std::move(text));
    _fadeSequence = Tween::Sequence(*this)
                        .Append(TweenAlpha(*textComponent, 1, showDuration))
                        .Append(TweenAlpha(*textComponent, 0, hideDuration).SetEase(hideEase));
}

// Fades out early from whatever alpha the text has reached; an invisible text is left alone.
void AppearingText::GiveWay(float seconds) {
    if (textComponent->Alpha() <= 0) return;
    _fadeSequence.Kill();
    _fadeSequence = Tween::Sequence(*this).Append(TweenAlpha(*textComponent, 0, seconds));
}

void CollectedChestsVisualization::Describe(Fields& fields) {
    fields.Required("chestCountText", chestCountText);
    fields.Required("waveNameText", waveNameText);
    fields.Required("standartColor", standartColor);
    fields.Required("rareColor", rareColor);
    fields.Required("legendaryColor", legendaryColor);
    fields.Required("collectedTextColor", collectedTextColor);
}

// With 3 chests to a wave, each wave's counter starts at "0/3".
void CollectedChestsVisualization::Init(int chestForWaveCount) {
    _chestForWaveCount = chestForWaveCount;
    defaultText = fmt::format("0/{}", chestForWaveCount);
    _wavesCount = lastWaveRank;
}

void CollectedChestsVisualization::StartNewWave(ChestRank chestRank, const std::string& waveName) {
    chestCountText->SetText(defaultText);
    waveNameText->SetText(fmt::format("{}/{}", waveName, _wavesCount));
    const Color* colour = chestRank == ChestRank::Standart    ? &standartColor
                          : chestRank == ChestRank::Rare      ? &rareColor
                          : chestRank == ChestRank::Legendary ? &legendaryColor
                                                              : nullptr;
    // For None the texts are already updated but keep their previous colour.
    if (!colour) return;
    chestCountText->SetColor(*colour);
    waveNameText->SetColor(*colour);
}

void CollectedChestsVisualization::CollectChest(int collected) { StartRoutine(CounterUpdate(collected)); }

// Takes one second in two halves: from scale 1 the count grows to 1.5 and then shrinks back to 1.
// The wave's colour is read before the highlight replaces it, so that it can be restored at the
// end.
Routine CollectedChestsVisualization::CounterUpdate(int collected) {
    const Vec3 scale = transform().LocalScale();
    const Color colour = chestCountText->GetColor();
    chestCountText->SetText(fmt::format("{}/{}", collected, _chestForWaveCount));
    chestCountText->SetColor(collectedTextColor);
    Transform& count = chestCountText->transform();
    _scaleTween = TweenScale(count, scale * kJumpScale, kJumpSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kJumpSeconds);
    _scaleTween = TweenScale(count, scale, kJumpSeconds).SetEase(Ease::InBack);
    co_await Seconds(kJumpSeconds);
    chestCountText->SetColor(colour);
}

}  // namespace dentwell
