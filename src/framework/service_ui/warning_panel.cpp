/*
 * Opens warning panels and looks after each one until it is destroyed. Open makes a panel from the
 * template, or a bare component without one, and records it as the current panel; the setters then
 * fill in pieces and bind buttons. Buttons, clicks on the fade and the delay in Update close
 * through HideMessage, which takes effect once for a panel. When a hidden panel is made visible
 * again, its routines are started anew from the state it kept.
 */
#include "framework/service_ui/warning_panel.h"

#include "framework/events/delayed_call_handler.h"
#include "framework/hosts/service_container.h"
#include "framework/service_ui/do_smooth_instruction.h"
#include "framework/widgets/endless_rotation.h"
#include "framework/widgets/pointer_click_handler.h"
#include "platform/animation/animator.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dentwell::Zelq {
namespace {

constexpr float kClosingTime = 0.5f;  // real seconds for the animator's "Hide"
constexpr float kBlinkAlpha = 0.25f;
constexpr float kBlinkTime = 1;  // real seconds each way

/// With the row that it stands in, which takes no room until then.
template <class T>
T& BringOut(const Ref<T>& piece) {
    piece->transform().Parent()->gameObject().SetActive(true);
    piece->gameObject().SetActive(true);
    return *piece;
}

/// Moves the handler to the end of the event, or takes it off.
template <class... Args>
void PutLast(Event<Args...>& event, const typename Event<Args...>::Handler& handler, bool wanted) {
    event.Remove(handler);
    if (wanted) event.Add(handler);
}

const Registered<WarningPanel> kTypes;

}  // namespace

void WarningPanel::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Required("panel", panel);
    fields.Required("tigle_text", tigle_text);
    fields.Required("warning_text", warning_text);
    fields.Required("toggle", toggle);
    fields.Required("toggle_text", toggle_text);
    fields.Required("image", image);
    fields.Optional("process_indicator", process_indicator);
    fields.Required("accept_button", accept_button);
    fields.Required("cancel_button", cancel_button);
}

WarningPanel& WarningPanel::Open(bool aboveFade, bool ordered) {
    const Template source = Template::Load("WarningPanel");
    if (!source) Log::Warning("WarningPanel: no template was found at WarningPanel");
    WarningPanel& opened = source ? *ServiceContainer::InstantiateUI(source, !aboveFade)->GetComponent<WarningPanel>()
                                  : *ServiceContainer::AddComponent<WarningPanel>();
    // An older panel stays open but is no longer current, so the static Hide does not reach it.
    Current() = opened;
    opened.Animate("Show");
    if (source && ordered && !aboveFade) OrderedViewsManager::AddView(opened);
    return opened;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
    return Open(layer_above_fade, isOrderedView).SetMessage(std::move(message));
}

void WarningPanel::Hide() {
    if (IsShown()) Current()->HideMessage();
}

bool WarningPanel::IsShown() { return static_cast<bool>(Current()); }

Ref<WarningPanel>& WarningPanel::Current() { return InstanceOf<WarningPanel>(); }

WarningPanel& WarningPanel::SetMessage(std::string text) {
    if (warning_text) BringOut(warning_text).SetText(std::move(text));
    return *this;
}

WarningPanel& WarningPanel::SetTitle(std::string text) {
    if (tigle_text) BringOut(tigle_text).SetText(std::move(text));
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action action, bool close_on_accept) {
    return BindButton(accept_button, std::move(action), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Action action, bool cloase_on_cancel) {
    return BindButton(cancel_button, std::move(action), cloase_on_cancel);
}

WarningPanel& WarningPanel::BindButton(Ref<Button> button, Action action, bool closes) {
    if (!button) return *this;
    BringOut(button).onClick.Add(std::move(action));
    // Close goes behind the action just added, so it runs after it. With closes false, a Close
    // from an earlier call stays bound.
    if (closes) PutLast(button->onClick, {this, &WarningPanel::Close}, true);
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action action, bool close_on_click) {
    click_on_fade.Add(std::move(action));
    PutLast(click_on_fade, {this, &WarningPanel::Close}, close_on_click);
    return *this;
}

void WarningPanel::OnPointerClick(const PointerEventData& event) {
    // A click on one of the panel's pieces has that piece as its hit and is ignored.
    if (event.hit == &gameObject()) click_on_fade.Raise();
}

WarningPanel& WarningPanel::SetToggle(std::string text, Callback<bool> action, bool isOn) {
    if (!toggle) return *this;
    toggle->gameObject().SetActive(!text.empty());
    if (text.empty()) return *this;
    toggle_text->SetText(std::move(text));
    // Old listeners go and the state is set before the new action is added, so neither hears of
    // the starting value.
    toggle->onValueChanged.Clear();
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->onValueChanged.Add(std::move(action));
    return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return toggle ? std::optional(toggle->IsOn()) : std::nullopt;
}

WarningPanel& WarningPanel::SetImage(Asset<Sprite> sprite, bool isBlinking) {
    if (!image) return *this;
    BringOut(image).SetSprite(std::move(sprite));
    PutLast(image->gameObject().GetOrAddComponent<PointerClickHandler>()->click, {this, &WarningPanel::Accept}, true);
    // The alpha is put back before it is read again: taken in mid-blink, a passing 0.5 would be
    // kept as the image's own.
    if (blinkFrom) image->SetAlpha(*blinkFrom);
    blinkFrom = isBlinking ? std::optional(image->Alpha()) : std::nullopt;
    StartEffects();
    return *this;
}

// Raising the button's event gives a click on the image the same actions and the same closing as
// the button.
void WarningPanel::Accept() { accept_button->onClick.Raise(); }

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // The indicator is tested first, so the flag is set only when there is one, which
    // StopEndlessProgress relies on. A second call ends here and adds no second EndlessRotation.
    if (!process_indicator || std::exchange(endless_process_enabled, true)) return *this;
    BringOut(process_indicator);
    if (with_rotation) process_indicator->gameObject().AddComponent<EndlessRotation>();
    StartEffects();
    return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    // Otherwise FillEndlessly would overwrite the amount in the next frame.
    StopEndlessProgress();
    if (process_indicator) BringOut(process_indicator).SetFillAmount(percent);
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    StopEndlessProgress();
    if (process_indicator) process_indicator->gameObject().SetActive(false);
    return *this;
}

void WarningPanel::StopEndlessProgress() {
    if (!std::exchange(endless_process_enabled, false)) return;
    endlessFill.Stop();
    DestroyNow(process_indicator->GetComponent<EndlessRotation>());
    // The effects may have left the ring turned and mirrored, which would distort a plain progress
    // value.
    process_indicator->transform().SetLocalRotation({});
    process_indicator->transform().SetLocalScale(Vec3(1));
}

/// Also when the panel comes out from under another, since deactivation has ended them.
void WarningPanel::StartEffects() {
    blinking.Stop();
    endlessFill.Stop();
    // An inactive panel only keeps its settings; OnVisibilityChanged calls again when it returns.
    if (!gameObject().ActiveInHierarchy()) return;
    if (endless_process_enabled) endlessFill = StartRoutine(FillEndlessly());
    if (!blinkFrom) return;
    // An image at full alpha blinks between 1 and 0.25, one at 0.4 between 0.4 and 1.
    DoSmoothInstruction blink(*blinkFrom, *blinkFrom < 1 ? 1 : kBlinkAlpha, kBlinkTime,
                              {image.Get(), &Image::SetAlpha});
    blinking = StartRoutine(blink.SetUnscaleTime().SetLoop(DoSmoothInstruction::kForever, true).Run());
}

/// The ring fills and then, mirrored, empties, so that it seems to run round.
Routine WarningPanel::FillEndlessly() {
    while (true) {
        // The phase runs from 0 up to 2: at 0.5 the ring is half full, at 1 full, at 1.5 half full
        // again but mirrored.
        const float phase = Repeat(Time::UnscaledNow(), 2);
        process_indicator->SetFillAmount(1 - std::abs(phase - 1));
        process_indicator->transform().SetLocalScale({phase < 1 ? 1 : -1, 1, 1});
        co_await NextFrame();
    }
}

WarningPanel& WarningPanel::HideMessage() {
    // A press, the delay and a caller may each close the panel; only the first gets through.
    if (std::exchange(disposed, true)) return *this;
    if (Current() == this) Current() = nullptr;
    if (is_empty_template()) {
        Destroy(this);
        return *this;
    }
    Animate("Hide");
    // Timed outside the panel, since a routine of its own would end if the panel were deactivated
    // while closing.
    DelayedCallHandler::DelayedCall({this, [this] { Destroy(gameObject()); }}, kClosingTime, true);
    return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    close_delay = delay;
    return *this;
}

void WarningPanel::Update() {
    // The delay stays below zero once it has run out, so later frames may call HideMessage again,
    // and the disposed flag makes those calls do nothing.
    if (close_delay && (*close_delay -= Time::UnscaledDelta()) < 0) HideMessage();
}

void WarningPanel::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void WarningPanel::OnVisibilityChanged(bool visible) {
    // A closing panel must not come back or become current again.
    if (visible && disposed) return;
    // Read before SetActive changes it, so that the animation and the routines start only on a
    // real return.
    const bool returning = visible && !gameObject().ActiveSelf();
    gameObject().SetActive(visible);
    if (visible) Current() = this;
    if (!returning) return;
    Animate("Show");
    StartEffects();
}

void WarningPanel::Animate(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace dentwell::Zelq
