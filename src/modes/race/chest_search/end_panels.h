#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Button;
class Image;
class Text;

/// An end panel that grows out of the middle of the screen over a dark backdrop, with a restart and a menu button
/// that take presses only once it has grown.
class GameEndPanelBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Hide(const Action& onComplete);
    virtual void Show(const Action& onComplete);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _scaleTween.Kill(); }

    Ref<Button> menuButton;
    Ref<Button> restartButton;

private:
    void Awake() override { Hide({}); }
    void SetButtonsInteractable(bool interactable);
    void RestartLevel();
    void GoToMenu();

    Ref<Image> fadeImage;
    Tween _scaleTween;
};

/// The lose panel, which also offers the level's continues: more time after a time-out, a repair after a wreck.
class ChestSearchLosePanel : public GameEndPanelBase {
public:
    static constexpr std::string_view addTimeKey = "addTime";
    static constexpr std::string_view restoreCarKey = "restoreCar";
    static constexpr std::string_view timeOutTitleKey = "chests.time_out";
    static constexpr std::string_view wreckedTitleKey = "chests.wrecked";

    Event<> OnCarRestored;
    Event<> OnTimeAdded;

    void Describe(Fields& fields) override;

    void ShowTimeEnd();
    void ShowCarCrashed();
    /// The localized text of the key, over the panel.
    void SetTitle(std::string_view key);

private:
    void OnDestroy() override;
    void ShowContinue(std::string_view key, void (ChestSearchLosePanel::*action)());
    void AddExtraTime();
    void RestoreCar();
    void Continued(void (ChestSearchLosePanel::*action)(), Event<>& done);

    Ref<Button> continueButton;
    Ref<Text> contunieButtonText;
    Ref<Text> titleText;  // says what the offer is for, when the scene gives one; a plain loss keeps the last
};

class ChestSearchWinPanel : public GameEndPanelBase {
public:
    void Describe(Fields& fields) override;
    void SetRewardText(const std::string& text);

private:
    Ref<Text> rewardText;
};

}  // namespace dentwell
