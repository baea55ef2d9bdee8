#pragma once

#include "framework/views/ordered_views_manager.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;
class SimplePanel;
class Text;

/// The end of a free ride by time-out or wreck: the points of the run and the offer to double them for a video.
class DriftFreeRideLosePanel : public Component, public Zelq::IOrderedView {
public:
    Event<> OnDoublePointsButtonClicked;

    void Describe(Fields& fields) override;
    void OnVisibilityChanged(bool) override {}

    void SetTitleText(std::string text);
    void SetPointsText(int needPoints, int collectedPoints, int totalPoints);
    void Show();
    void Hide();
    void HideDoubleButton();
    /// In the place of the restart button.
    void ShowCollectCarButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void DoubleClicked() { OnDoublePointsButtonClicked.Raise(); }

    Ref<SimplePanel> simplePanel;
    Ref<Text> titletext;
    Ref<Text> needPointsText;
    Ref<Text> collectedPointsText;
    Ref<Text> totalPointsText;
    Ref<Button> doublePointsButton;
    Ref<Button> collectCarButton;
    Ref<Button> restartButton;
};

}  // namespace dentwell
