#pragma once

#include <optional>
#include <string>

#include "framework/views/ordered_views_manager.h"
#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace dentwell

namespace dentwell::Zelq {

/// A notice or a question, from the template "WarningPanel". Every `Show` makes a new one, and each setter brings
/// out its own piece: `WarningPanel::Show("Sure?").OnAccept({this, &Shop::Buy}).OnCancel()`.
/// Without the template the panel takes every call and shows nothing.
class WarningPanel : public Component, public IOrderedView, public IPointerClickHandler {
public:
    /// Only a panel beneath the fade can be an ordered view.
    static WarningPanel& Show(std::same_as<bool> auto layer_above_fade, bool isOrderedView) {
        return Open(layer_above_fade, isOrderedView);
    }
    static WarningPanel& Show(std::string message, bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool isOrderedView);
    /// Gives the current panel unchanged, if there is one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowUpdateApplication();
    /// Closes the current panel: the last that was shown and is not yet closed.
    static void Hide();
    static bool IsShown();

    WarningPanel& SetMessage(std::string text);
    WarningPanel& SetTitle(std::string text);
    WarningPanel& OnAccept(Action action, bool close_on_accept = true);
    WarningPanel& OnCancel(Action action = {}, bool cloase_on_cancel = true);
    /// For a click beside the panel.
    WarningPanel& OnFadeClick(Action action = {}, bool close_on_click = true);
    /// An empty text hides the toggle.
    WarningPanel& SetToggle(std::string text, Callback<bool> action, bool isOn);
    std::optional<bool> TryGetToggleValue() const;
    /// A click on the image accepts.
    WarningPanel& SetImage(Asset<Sprite> sprite, bool isBlinking);
    WarningPanel& SetEndlessProgress(bool with_rotation);
    WarningPanel& SetProgress(float percent);
    WarningPanel& HideProgressIndicator();
    WarningPanel& HideMessage();
    /// In real seconds.
    WarningPanel& HideMessage(float delay);

    void Describe(Fields& fields) override;
    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    static Ref<WarningPanel>& Current();
    static WarningPanel& Open(bool aboveFade, bool ordered);

    void Update() override;
    void OnDestroy() override;
    bool is_empty_template() const { return !panel; }
    void Close() { HideMessage(); }
    WarningPanel& BindButton(Ref<Button> button, Action action, bool closes);
    void Accept();
    void Animate(const std::string& trigger);
    void StartEffects();
    void StopEndlessProgress();
    Routine FillEndlessly();

    Ref<Animator> animator;
    Ref<GameObject> panel;
    Ref<Text> tigle_text;
    Ref<Text> warning_text;
    Ref<Toggle> toggle;
    Ref<Text> toggle_text;
    Ref<Image> image;
    Ref<Image> process_indicator;
    Ref<Button> accept_button;
    Ref<Button> cancel_button;

    Event<> click_on_fade;
    std::optional<float> close_delay;
    std::optional<float> blinkFrom;  // the image's own alpha, while it blinks
    RoutineHandle blinking;
    RoutineHandle endlessFill;
    bool endless_process_enabled = false;
    bool disposed = false;
};

}  // namespace dentwell::Zelq
