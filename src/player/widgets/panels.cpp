/*
 * Shows and hides panels by tweening a position or a scale or, for SimplePanel, by setting a
 * canvas group at once. The tweened ones flip `isShown` first, then replace the running tween, so
 * a call in mid-animation turns the panel round. What has to wait for the end, such as accepting a
 * closing tap or switching an object off, sits in the completion callback. Close buttons and
 * backdrops lead back into Hide.
 */
#include "player/widgets/panels.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "player/widgets/click_listener.h"

namespace dentwell {
namespace {

class PopUpPanelShowButton : public ClickListener {
public:
    void Describe(Fields& fields) override {
        ClickListener::Describe(fields);
        fields.Required("popUpPanel", popUpPanel);
        // A click only ever shows the panel, so hiding is offered as a named operation.
        fields.Operation("HidePopUp", this, &PopUpPanelShowButton::HidePopUp);
    }

    void ShowPopUp() { popUpPanel->Show(); }
    void HidePopUp() { popUpPanel->Hide(); }

private:
    void OnClick() override { ShowPopUp(); }

    Ref<PopUpPanel> popUpPanel;
};

const Registered<FadeClickHandler, PopUpPanel, ScaledPanel, MovePanel, SimplePanel, PopUpPanelShowButton> kTypes;

}  // namespace

void PopUpPanel::Describe(Fields& fields) {
    fields.Required("panelRectTransfrom", panelRect);
    fields.Required("parent", parent);
    fields.Optional("closeButton", closeButton);
    fields.Optional("fadeClickHandler", fadeClickHandler);
    fields.Optional("closeOnFadeClick", closeOnFadeClick);
    fields.Optional("showEase", showEase);
    fields.Optional("hideEase", hideEase);
    fields.Optional("showDuration", showDuration);
    fields.Optional("appearingType", appearingType);
    fields.Optional("ShowPosition", showPosition);
    fields.Optional("HidePosition", hidePosition);
    fields.Optional("ShowScale", showScale);
    fields.Optional("changeCanvasSortOrderOnShow", changeCanvasSortOrderOnShow);
    fields.Optional("PanelCanvas", panelCanvas);
    fields.Optional("OnShowCanvasSortOrder", onShowCanvasSortOrder);
    fields.Optional("OnPanelClosed", OnPanelClosed);
    fields.Operation("Show", this, &PopUpPanel::Open);
    fields.Operation("Close", this, &PopUpPanel::Close);
}

// It may be asked to show before it has woken, since it can lie on the object that it switches on.
void PopUpPanel::Prepare() {
    // The body runs once, from Awake or the first Show, whichever comes first. Run again by a Show
    // during the closing animation, it would snap the panel to its hidden state and store the
    // raised sorting order as the original.
    if (std::exchange(prepared, true)) return;
    if (appearingType == PanelAppearingType::Move) {
        panelRect->SetAnchoredPosition(hidePosition);
    } else {
        panelRect->transform().SetLocalScale({});
    }
    AllowClosing(false);
    if (panelCanvas) originalCanvasSortOrder = panelCanvas->SortingOrder();
}

void PopUpPanel::OnEnable() {
    if (closeButton) closeButton->onClick.Add(this, &PopUpPanel::Close);
    if (fadeClickHandler && closeOnFadeClick) fadeClickHandler->OnClick.Add(this, &PopUpPanel::Close);
}

void PopUpPanel::OnDisable() {
    if (closeButton) closeButton->onClick.RemoveAll(this);
    if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
}

void PopUpPanel::Show(const Action& onComplete) {
    if (isShown) return onComplete();
    Prepare();
    PlayInterfaceSound(SoundNames::UiOpen);
    // Prepare has already put the panel at its hidden end, so it does not flash up at its authored
    // place when the object is switched on.
    parent->SetActive(true);
    SetSortOrder(onShowCanvasSortOrder);
    // Has to be set before Animate, which picks its target from it.
    isShown = true;
    Animate(showEase).OnComplete({this, [this, onComplete] {
                                      // Until the opening is over, the close button and the
                                      // backdrop ignore taps; code can still call Hide.
                                      AllowClosing(true);
                                      onComplete();
                                  }});
}

void PopUpPanel::Hide(const Action& onComplete) {
    // Tests the old value and clears it in one step. A second Hide during the closing animation
    // returns here: it plays no sound, and its callback runs at once, before the panel is gone.
    if (!std::exchange(isShown, false)) return onComplete();
    PlayInterfaceSound(SoundNames::UiClose);
    AllowClosing(false);
    Animate(hideEase).OnComplete({this, [this, onComplete] {
                                      // The raised order lasts until the motion ends, so the panel
                                      // does not drop behind its neighbours while it can still be
                                      // seen. The caller's callback runs before OnPanelClosed is
                                      // raised.
                                      SetSortOrder(originalCanvasSortOrder);
                                      parent->SetActive(false);
                                      onComplete();
                                      OnPanelClosed.Raise();
                                  }});
}

Tween PopUpPanel::Animate(Ease ease) {
    // Without this, a reversed call would leave two tweens pulling one property toward opposite
    // ends. The new one starts from where the panel stands and still takes the full showDuration.
    animation.Kill();
    animation = appearingType == PanelAppearingType::Move
                    ? TweenAnchoredPosition(*panelRect, isShown ? showPosition : hidePosition, showDuration)
                    : TweenScale(panelRect->transform(), isShown ? showScale : Vec3(), showDuration);
    return animation.SetEase(ease);
}

void PopUpPanel::AllowClosing(bool allow) {
    if (closeButton) closeButton->SetInteractable(allow);
    if (fadeClickHandler) fadeClickHandler->SetInteractable(allow);
}

void PopUpPanel::SetSortOrder(int order) {
    // Callers need not test the flag or the canvas: if either is missing, the order stays as it
    // is.
    if (changeCanvasSortOrderOnShow && panelCanvas) panelCanvas->SetSortingOrder(order);
}

void ScaledPanel::Describe(Fields& fields) {
    fields.Optional("closeButton", closeButton);
    fields.Required("fadeClickHandler", fadeClickHandler);
    fields.Optional("scaleDuration", scaleDuration);
    fields.Optional("showEase", showEase);
    fields.Optional("hideEase", hideEase);
    fields.Operation("Show", this, &ScaledPanel::Open);
    fields.Operation("Close", this, &ScaledPanel::Close);
}

void ScaledPanel::OnEnable() {
    if (closeButton) closeButton->onClick.Add(this, &ScaledPanel::Close);
    fadeClickHandler->OnClick.Add(this, &ScaledPanel::Close);
}

void ScaledPanel::OnDisable() {
    if (closeButton) closeButton->onClick.RemoveAll(this);
    if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
}

void ScaledPanel::Show(const Action& onComplete) {
    if (std::exchange(isShown, true)) return;
    PlayInterfaceSound(SoundNames::UiOpen);
    // The backdrop's object is on from the start of the growth but takes taps only from its end.
    fadeClickHandler->gameObject().SetActive(true);
    const auto shown = [this, onComplete] {
        fadeClickHandler->SetInteractable(true);
        onComplete();
    };
    animation.Kill();
    animation = TweenScale(transform(), 1, scaleDuration).SetEase(showEase).OnComplete({this, shown});
}

void ScaledPanel::Hide(const Action& onComplete) {
    if (!std::exchange(isShown, false)) return;
    PlayInterfaceSound(SoundNames::UiClose);
    // Taps stop at once, while the object stays on until the shrinking is over.
    fadeClickHandler->SetInteractable(false);
    const auto hidden = [this, onComplete] {
        fadeClickHandler->gameObject().SetActive(false);
        onComplete();
    };
    animation.Kill();
    animation = TweenScale(transform(), 0, scaleDuration).SetEase(hideEase).OnComplete({this, hidden});
}

void MovePanel::Describe(Fields& fields) {
    fields.Required("showPosition", showPosition);
    fields.Required("hidePosition", hidePosition);
    fields.Optional("showEase", showEase);
    fields.Optional("hideEase", hideEase);
    fields.Optional("moveDuration", moveDuration);
}

// Placed without a tween, to agree with `isShown`, which begins false.
void MovePanel::Awake() { RectTransform::Of(*this).SetAnchoredPosition(hidePosition); }

void MovePanel::Move(bool show, const Action& onComplete) {
    // An old value equal to the new one means no change. After Show, a second Show gets true back
    // and calls back at once, even if the first slide is still running.
    if (std::exchange(isShown, show) == show) return onComplete();
    animation.Kill();
    animation = TweenAnchoredPosition(RectTransform::Of(*this), show ? showPosition : hidePosition, moveDuration)
                    .SetEase(show ? showEase : hideEase)
                    .OnComplete(onComplete);
}

void SimplePanel::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Operation("Show", this, &SimplePanel::Show);
    fields.Operation("Hide", this, &SimplePanel::Hide);
}

void SimplePanel::SetShown(bool shown) {
    canvasGroup->SetAlpha(shown ? 1 : 0);
    // Alpha alone would leave an unseen panel that still catches taps. The object itself stays
    // active either way.
    canvasGroup->SetBlocksRaycasts(shown);
}

}  // namespace dentwell
