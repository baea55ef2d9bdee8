#pragma once

#include <string>

#include "modes/race/chest_search/chest.h"
#include "platform/core/color.h"

namespace dentwell {

class Text;

/// A text that fades in and then out again, for the wave's title and its bonus.
class AppearingText : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowText(std::string text, float showDuration, float hideDuration);
    /// Fades out within that time from wherever it is, so that the next text has the place to itself.
    void GiveWay(float seconds);

private:
    void OnDestroy() override { _fadeSequence.Kill(); }

    Ref<Text> textComponent;
    Ease hideEase = kDefaultEase;  // InCubic holds it near full for most of the hide, to read at a glance
    Tween _fadeSequence;
};

/// The wave's counter, "1/3" beside "Wave 2/3", in the colour of the wave's rank; a collection makes it jump.
class CollectedChestsVisualization : public Component {
public:
    static constexpr int lastWaveRank = 3;

    void Describe(Fields& fields) override;
    void Init(int chestForWaveCount);
    void StartNewWave(ChestRank chestRank, const std::string& waveName);
    void CollectChest(int collected);

private:
    Routine CounterUpdate(int collected);

    Ref<Text> chestCountText;
    Ref<Text> waveNameText;
    Color standartColor;
    Color rareColor;
    Color legendaryColor;
    Color collectedTextColor;
    Tween _scaleTween;
    std::string defaultText;
    int _chestForWaveCount = 0;
    int _wavesCount = 0;
};

}  // namespace dentwell
