#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Button;
class ButtonPulsation;
class LoadLevel;
class Text;

/// What the restart button says: start over, or go on from the last check point.
enum class RestartButtonTextType { RESTART = 0, CONTINUE = 1 };

class SkillLevelLosePanel : public Component {
public:
    Event<> OnAdsRestartButtonClick;

    void Describe(Fields& fields) override;

    void Show(std::string message = {});
    void Hide();
    void ChangeRestartButtonText(RestartButtonTextType type);
    /// Offers to go on for a rewarded video, beside the plain restart.
    void ActivateRestartForADButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void AdsRestartClick() { OnAdsRestartButtonClick.Raise(); }

    Ref<Text> loseText;
    Ref<Text> textToShow;
    Ref<Text> restartButtonText;
    Color loseTextTargetColor;
    float colorChangeDuration = 3;  // seconds
    Ref<ButtonPulsation> restartButtonPulsation;
    Ref<Button> restartForADButton;
    Ref<Button> restartButton;
    Ref<Button> exitButton;
    Ref<LoadLevel> levelLoader;
    Tween colorTween;
};

}  // namespace dentwell
