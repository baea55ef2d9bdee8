// The pop-ups that present a car which has just been earned.
#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class CanvasGroup;
class FadeClickHandler;
class Image;
class PopUpPanel;
class Sprite;

class DriftProgressRewardPanel : public Component {
public:
    Event<> OnPanelClosed;

    void Describe(Fields& fields) override;

    void Init(Asset<Sprite> picture);
    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<PopUpPanel> popupPanel;
    Ref<Image> carImage;
};

/// Marks the object that holds one mode's celebration.
class CarRewardPfxContainer : public Component {
public:
    void Describe(Fields& fields) override;
    SkillLevelType LevelType() const { return levelType; }

private:
    SkillLevelType levelType = SkillLevelType::None;
};

/// For completing every level of a mode.
class CarRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(SkillLevelType levelType);
    void Hide(const Action& onComplete = {});
    /// Only once it has finished opening.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void AllowClosing(bool allow);
    void Scale(float end, const Action& onComplete);

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<FadeClickHandler> fadeClickHandler;
    Ref<Transform> panel;
    float showDuration = 0.8f;  // seconds
    std::vector<Ref<CarRewardPfxContainer>> carPfxContainers;

    Tween scaleTween;
    Ref<CarRewardPfxContainer> currentPfxContainer;
    bool isShown = false;
};

}  // namespace dentwell
