/*
 * Animates the end panels and turns their buttons into scene changes or continues. The base scales
 * the panel up or down and runs the caller's callback when the tween completes. The lose panel
 * builds its offers on that: ShowContinue arms one button with one action, the action asks for a
 * rewarded ad, and Continued hides the panel before telling the level through an event. Buttons
 * are switched on only at the end of Show, so presses during the growth do nothing.
 */
#include "modes/race/chest_search/end_panels.h"

#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/ads_manager.h"

namespace dentwell {
namespace {

const Registered<ChestSearchLosePanel, ChestSearchWinPanel> kTypes;

constexpr float kScaleSeconds = 0.8f;

}  // namespace

void GameEndPanelBase::Describe(Fields& fields) {
    fields.Required("menuButton", menuButton);
    fields.Required("restartButton", restartButton);
    fields.Required("fadeImage", fadeImage);
}

void GameEndPanelBase::OnEnable() {
    menuButton->onClick.Add(this, &GameEndPanelBase::GoToMenu);
    restartButton->onClick.Add(this, &GameEndPanelBase::RestartLevel);
}

void GameEndPanelBase::OnDisable() {
    if (menuButton) menuButton->onClick.Remove(this, &GameEndPanelBase::GoToMenu);
    if (restartButton) restartButton->onClick.Remove(this, &GameEndPanelBase::RestartLevel);
}

void GameEndPanelBase::Show(const Action& onComplete) {
    fadeImage->gameObject().SetActive(true);
    // One tween owns the scale at a time; without this, a Show that interrupts a Hide would leave
    // two tweens pulling towards 1 and 0.
    _scaleTween.Kill();
    _scaleTween = TweenScale(transform(), 1, kScaleSeconds).OnComplete({this, [this, onComplete] {
                                                                            if (onComplete) onComplete();
                                                                            SetButtonsInteractable(true);
                                                                        }});
}

void GameEndPanelBase::Hide(const Action& onComplete) {
    _scaleTween.Kill();
    _scaleTween = TweenScale(transform(), 0, kScaleSeconds).OnComplete({this, [this, onComplete] {
                                                                            // The backdrop goes before the callback runs, so
                                                                            // whatever the callback resumes is no longer
                                                                            // covered.
                                                                            fadeImage->gameObject().SetActive(false);
                                                                            if (onComplete) onComplete();
                                                                            SetButtonsInteractable(false);
                                                                        }});
}

void GameEndPanelBase::SetButtonsInteractable(bool interactable) {
    menuButton->SetInteractable(interactable);
    restartButton->SetInteractable(interactable);
}

// Loads the current scene again, so the level starts over instead of being reset piece by piece.
void GameEndPanelBase::RestartLevel() { Zelq::SceneLoader::SwitchToScene(Zelq::SceneLoader::GetCurrentScene()); }

void GameEndPanelBase::GoToMenu() { Zelq::SceneLoader::SwitchToScene(Zelq::Scenes::MainMenu); }

void ChestSearchLosePanel::Describe(Fields& fields) {
    // The base's fields have to be described here too, since this override replaces the base's
    // version.
    GameEndPanelBase::Describe(fields);
    fields.Required("continueButton", continueButton);
    fields.Required("contunieButtonText", contunieButtonText);
    fields.Optional("titleText", titleText);
}

void ChestSearchLosePanel::SetTitle(std::string_view key) {
    if (titleText) titleText->SetText(Zelq::LocalizationManager::GetString(key));
}

// The override must call the base, which kills the scale tween. RemoveAll is used because either
// of the two continue actions may be attached.
void ChestSearchLosePanel::OnDestroy() {
    GameEndPanelBase::OnDestroy();
    if (continueButton) continueButton->onClick.RemoveAll(this);
}

void ChestSearchLosePanel::ShowTimeEnd() {
    ShowContinue(addTimeKey, &ChestSearchLosePanel::AddExtraTime);
    SetTitle(timeOutTitleKey);
}

void ChestSearchLosePanel::ShowCarCrashed() {
    ShowContinue(restoreCarKey, &ChestSearchLosePanel::RestoreCar);
    SetTitle(wreckedTitleKey);
}

// The action stays attached to the button until Continued removes it, so Continued must be given
// the same method. The button is visible while the panel grows but takes presses only from Show's
// callback on.
void ChestSearchLosePanel::ShowContinue(std::string_view key, void (ChestSearchLosePanel::*action)()) {
    contunieButtonText->SetText(Zelq::LocalizationManager::GetString(key));
    continueButton->onClick.Add(this, action);
    continueButton->gameObject().SetActive(true);
    continueButton->SetInteractable(false);
    Show({this, [this] { continueButton->SetInteractable(true); }});
}

void ChestSearchLosePanel::AddExtraTime() {
    AdsManager::ShowRewardedAd({this, [this] { Continued(&ChestSearchLosePanel::AddExtraTime, OnTimeAdded); }});
}

void ChestSearchLosePanel::RestoreCar() {
    AdsManager::ShowRewardedAd({this, [this] { Continued(&ChestSearchLosePanel::RestoreCar, OnCarRestored); }});
}

// The event is captured by reference and raised after this function has returned, so it must live
// as long as the panel; both callers pass one of its own members.
void ChestSearchLosePanel::Continued(void (ChestSearchLosePanel::*action)(), Event<>& done) {
    continueButton->onClick.Remove(this, action);
    // The event waits for the end of the hide, so play resumes without the panel in view. The
    // buttons are then left as a plain loss needs them: restart shown, continue gone.
    Hide({this, [this, &done] {
              done.Raise();
              restartButton->gameObject().SetActive(true);
              continueButton->gameObject().SetActive(false);
          }});
}

void ChestSearchWinPanel::Describe(Fields& fields) {
    GameEndPanelBase::Describe(fields);
    fields.Required("rewardText", rewardText);
}

void ChestSearchWinPanel::SetRewardText(const std::string& text) {
    rewardText->SetText(text);
    rewardText->gameObject().SetActive(true);
}

}  // namespace dentwell
