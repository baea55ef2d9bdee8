/*
 * Runs two kinds of reward pop-up. The drift one sets a picture and leaves opening and closing to
 * a `PopUpPanel`, whose closing event it passes on. The other scales its own panel: `Show` records
 * the reward as shown, switches on the mode's effects and permits closing once the tween is done,
 * while `Hide` withdraws that permission first and tidies up after its tween.
 */
#include "player/progression/reward_panels.h"

#include <algorithm>

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/widgets/panels.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

const Registered<DriftProgressRewardPanel, CarRewardPfxContainer, CarRewardPanel> kTypes;

void RememberRewardShown(SkillLevelType type) {
    SaveManager& save = *SaveManager::instance();
    SkillLevelProgressData* progress = save.ProgressOf(type);
    // Drift levels, and types without a progress record, leave the save as it is.
    if (!progress || type == SkillLevelType::DriftLevels) return;
    progress->RewardPanelShown = true;
    save.Save();
}

}  // namespace

void DriftProgressRewardPanel::Describe(Fields& fields) {
    fields.Required("popupPanel", popupPanel);
    fields.Required("carImage", carImage);
}

void DriftProgressRewardPanel::OnEnable() {
    popupPanel->OnPanelClosed.Add(this, [this] { OnPanelClosed.Raise(); });
}

void DriftProgressRewardPanel::OnDisable() {
    if (popupPanel) popupPanel->OnPanelClosed.RemoveAll(this);
}

void DriftProgressRewardPanel::Init(Asset<Sprite> picture) { carImage->SetSprite(std::move(picture)); }

void DriftProgressRewardPanel::Show() { popupPanel->Show(); }

void DriftProgressRewardPanel::Hide() { popupPanel->Hide(); }

void CarRewardPfxContainer::Describe(Fields& fields) { fields.Required("levelType", levelType); }

void CarRewardPanel::Describe(Fields& fields) {
    fields.Required("panelParentCanvasGropu", canvasGroup);
    fields.Required("closeButton", closeButton);
    fields.Required("fadeClickHandler", fadeClickHandler);
    fields.Required("panel", panel);
    fields.Optional("showDuration", showDuration);
    fields.Optional("carPfxContainers", carPfxContainers);
}

void CarRewardPanel::OnEnable() {
    closeButton->onClick.Add(this, &CarRewardPanel::Close);
    fadeClickHandler->OnClick.Add(this, &CarRewardPanel::Close);
}

void CarRewardPanel::OnDisable() {
    if (closeButton) closeButton->onClick.RemoveAll(this);
    if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
}

void CarRewardPanel::Show(SkillLevelType levelType) {
    // Recorded on opening, so the panel counts as shown even if the game ends before it is closed.
    RememberRewardShown(levelType);
    canvasGroup->SetShown(true);
    const auto effects =
        std::ranges::find(carPfxContainers, levelType, [](const auto& set) { return set->LevelType(); });
    // A mode without effects resets the reference, or `Hide` would still work on the object of an
    // earlier mode.
    currentPfxContainer = effects == carPfxContainers.end() ? Ref<CarRewardPfxContainer>() : *effects;
    if (currentPfxContainer) currentPfxContainer->gameObject().SetActive(true);
    Scale(1, {this, [this] { AllowClosing(true); }});
}

void CarRewardPanel::Close() {
    // Drops clicks that come while the panel is opening or closing.
    if (isShown) Hide();
}

void CarRewardPanel::Hide(const Action& onComplete) {
    // `onComplete` is copied because the tween ends after `Hide` has returned, when a reference
    // could already dangle.
    const auto hidden = [this, onComplete] {
        canvasGroup->SetShown(false);
        if (currentPfxContainer) currentPfxContainer->gameObject().SetActive(false);
        onComplete();
    };
    AllowClosing(false);
    Scale(0, {this, hidden});
}

// Just the backdrop is made unresponsive here. The close button still sends clicks, and `isShown`
// is what makes `Close` ignore them.
void CarRewardPanel::AllowClosing(bool allow) {
    isShown = allow;
    fadeClickHandler->SetInteractable(allow);
}

void CarRewardPanel::Scale(float end, const Action& onComplete) {
    // Ends the running tween first, so that two of them never pull the same panel towards
    // different sizes.
    scaleTween.Kill();
    scaleTween = TweenScale(*panel, end, showDuration).OnComplete(onComplete);
}

}  // namespace dentwell
