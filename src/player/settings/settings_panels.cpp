/*
 * Gives two menu panels a shared way to scale in and out over a clickable backdrop.
 * `BackdropPanel` connects the button and the backdrop, and its `Scale` handles sound, backdrop
 * and tween, while each subclass decides when a request is let through. The settings panel can
 * turn round halfway, whereas the language panel waits for the tween to end. Both are sent to
 * their closed state as they wake.
 */
#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "player/widgets/click_listener.h"
#include "player/widgets/panels.h"

namespace dentwell {
namespace {

/// Base of a panel that its button scales in over a backdrop, and a click on the backdrop scales out.
class BackdropPanel : public ClickListener {
public:
    void Describe(Fields& fields) override {
        fields.Required("openButton", button);
        fields.Required("fadeClickHandler", fadeClickHandler);
        fields.Optional("showDuration", showDuration);
        fields.Operation("Hide", this, &BackdropPanel::Hide);
    }

protected:
    explicit BackdropPanel(float seconds) : showDuration(seconds) {}

    bool IsScaling() const { return scaleTween.IsActive(); }

    void Scale(Transform& panel, bool show, float seconds) {
        // Sounds just on a real change. As `open` starts out false, the closing call on waking is
        // silent.
        if (std::exchange(open, show) != show) PlayInterfaceSound(show ? SoundNames::UiOpen : SoundNames::UiClose);
        // On opening, the backdrop appears at once. On closing, it stays until `done`, so it
        // remains behind the panel for the whole animation.
        if (show) fadeClickHandler->gameObject().SetActive(true);
        // Takes no clicks while the panel moves, and `done` allows them again if the panel has
        // opened.
        fadeClickHandler->SetInteractable(false);
        const auto done = [this, show] {
            fadeClickHandler->SetInteractable(show);
            fadeClickHandler->gameObject().SetActive(show);
        };
        // A reversal can arrive in mid-animation, and the old tween must not keep pulling the
        // other way.
        scaleTween.Kill();
        scaleTween = TweenScale(panel, show ? 1.0f : 0.0f, seconds).OnComplete({this, done});
    }

    float showDuration;

private:
    virtual void Hide() = 0;

    void OnEnable() override {
        // This override replaces the base's version, so the base's own set-up has to be called
        // explicitly.
        ClickListener::OnEnable();
        fadeClickHandler->OnClick.Add(this, &BackdropPanel::Hide);
    }
    void OnDisable() override {
        ClickListener::OnDisable();
        if (fadeClickHandler) fadeClickHandler->OnClick.RemoveAll(this);
    }

    Ref<FadeClickHandler> fadeClickHandler;
    Tween scaleTween;
    bool open = false;
};

/// Scales its own object. Its button reverses an animation from where it stands.
class MainMenuSettingsPanel : public BackdropPanel {
public:
    MainMenuSettingsPanel() : BackdropPanel(0.6f) {}

private:
    void Awake() override { Hide(); }
    void OnClick() override { SwitchPanelState(); }
    // The state flips at the click and not at the end of the tween, so a second click halfway
    // turns the panel back.
    void SwitchPanelState() { SetShown(!isShown); }
    void Hide() override { SetShown(false); }

    void SetShown(bool shown) {
        isShown = shown;
        Scale(transform(), shown, showDuration);
    }

    bool isShown = false;
};

/// Drops the clicks that come during an animation.
class LanguagePanel : public BackdropPanel {
public:
    LanguagePanel() : BackdropPanel(1) {}

    void Describe(Fields& fields) override {
        BackdropPanel::Describe(fields);
        fields.Required("panelTransform", panelTransform);
    }

private:
    // Zero seconds closes the panel without a visible animation.
    void Awake() override { Scale(*panelTransform, false, 0); }
    void OnClick() override { SetShown(true); }
    void Hide() override { SetShown(false); }

    void SetShown(bool shown) {
        // The button stays active during a tween, so its clicks have to be dropped here.
        if (!IsScaling()) Scale(*panelTransform, shown, showDuration);
    }

    Ref<Transform> panelTransform;
};

const Registered<MainMenuSettingsPanel, LanguagePanel> kTypes;

}  // namespace
}  // namespace dentwell
