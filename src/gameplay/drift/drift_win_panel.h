#pragma once

#include "framework/views/ordered_views_manager.h"
#include "platform/scene/component.h"

namespace dentwell {

class CanvasGroup;
class MoneyDisplay;
class Text;

enum class RaceResultType { Win, Lose, Die };

/// The end of a drift race: the points, and the money they pay, twice over for a win.
class DriftWinPanel : public Component, public Zelq::IOrderedView {
public:
    void Describe(Fields& fields) override;
    /// Pays each time.
    void Show(int score, RaceResultType raceResult);
    void Hide();
    bool IsShown() const;
    void OnVisibilityChanged(bool) override {}

private:
    void Awake() override { Hide(); }

    Ref<Text> scoreText;
    Ref<Text> moneyText;
    Ref<Text> x2BoostText;
    Ref<Text> raceResultText;
    Ref<CanvasGroup> canvasGroup;
    Ref<MoneyDisplay> moneyDisplay;
    std::string localizedWinKey;
    std::string localizedLoseKey;
};

}  // namespace dentwell
