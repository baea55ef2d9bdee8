/*
 * Opens and closes a panel together with its blocker, by a scaling tween or at once. Toggles,
 * blocker clicks and being covered all go through `ShowPannel`, which records the wanted state,
 * stops the running tween and picks the route. `ActivateView` and `DeactivateView` then switch the
 * objects and, with `contains_external_links`, join or leave the ordered views, which report back
 * through `OnVisibilityChanged`.
 */
#include "framework/service_ui/dialogue_panel.h"

#include "framework/service_ui/do_smooth_instruction.h"
#include "framework/widgets/pointer_click_handler.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<DialoguePanel, SettingsPanel> kTypes;

void DialoguePanel::Describe(Fields& fields) {
    fields.Required("pannel", pannel);
    fields.Required("blocker", blocker);
    fields.Optional("anim_duration", anim_duration);
    fields.Optional("contains_external_links", contains_external_links);
    fields.Optional("disable_on_overlap_view", disable_on_overlap_view);
    fields.Optional("order_of_view", order_of_view);
    fields.Optional("OnVisibleChanged", OnVisibleChanged);
    fields.Operation("TogglePannel", this, &DialoguePanel::TogglePannel);
    fields.Operation("OpenSettingsPannel", this, &DialoguePanel::OpenSettingsPannel);
    fields.Operation("ActivateView", this, &DialoguePanel::ActivateView);
    fields.Operation("DeactivateView", this, &DialoguePanel::DeactivateView);
}

// Must be set before `OnEnable`, which subscribes through it without a check.
void DialoguePanel::Awake() { blocker_handler = blocker->GetOrAddComponent<PointerClickHandler>(); }

// Hiding at once also raises `OnVisibleChanged` with false.
void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() { blocker_handler->click.Add(this, &DialoguePanel::HearBlockerClick); }

void DialoguePanel::OnDisable() {
    // The blocker's handler may already be gone when the panel is disabled.
    if (blocker_handler) blocker_handler->click.Remove(this, &DialoguePanel::HearBlockerClick);
    DestroyLink();
}

void DialoguePanel::HearBlockerClick() {
    // Opened at 5.0 with a tween of 0.2 and a frame of 0.02, the panel ignores clicks until after
    // 5.22.
    if (Time::UnscaledNow() > timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
    pannelVisible = show;
    // The click that opened the panel must not close it.
    timeAllowBlocker = Time::UnscaledNow() + anim_duration + Time::UnscaledDelta();
    // A closing tween left running would end in `DeactivateView` and hide a panel that has just
    // been reopened.
    showRoutine.Stop();
    // An inactive object cannot run the tween, so the change is made at once.
    if (!use_tween || !gameObject().ActiveInHierarchy()) return NoTweenAction(show);
    // The objects stay active until the shrinking is done.
    if (!show) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    ActivateView();
    if (pannelVisible) TweenAnimation(true, {});  // unless a higher view has closed it at once
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    // Starts from the present scale, so a panel reversed at 0.6 goes on from there without a jump.
    DoSmoothInstruction scaling(pannel->LocalScale(), Vec3(show ? 1 : 0), anim_duration,
                                {pannel.Get(), &Transform::SetLocalScale});
    showRoutine = StartRoutine(scaling.SetUnscaleTime().OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->SetLocalScale(Vec3(show ? 1 : 0));
    show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivateView() {
    // Shown before it joins the views: `AddView` may report it covered at once, and activating
    // afterwards would undo that.
    ActivatePanelObjects(true);
    CreateLink();
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool on) {
    pannel->gameObject().SetActive(on);
    blocker->SetActive(on);
    OnVisibleChanged.Raise(on);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // When set, being covered closes the panel and being uncovered does not bring it back.
    // Otherwise only the objects are switched; the view stays in the order and `pannelVisible`
    // keeps its value, so the panel returns. Comparing with the blocker keeps a repeated notice
    // from raising `OnVisibleChanged` again.
    if (disable_on_overlap_view) {
        if (!visible) ShowPannel(false, true);
    } else if (visible != blocker->ActiveSelf()) {
        ActivatePanelObjects(visible);
    }
}

}  // namespace dentwell::Zelq
