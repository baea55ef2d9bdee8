/*
 * Keeps a toggle and the window's full-screen state in step: a click goes through `Switch` to the
 * screen, and each `Update` brings the toggle back to what the screen reports.
 */
#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/ui/toggle.h"

namespace dentwell {
namespace {

/// Shows whether the window fills the screen, also after F11, and switches it.
class FullScreenToggle : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("toggle", toggle); }

private:
    void OnEnable() override {
        toggle->SetIsOnWithoutNotify(Screen::IsFullScreen());
        toggle->onValueChanged.Add(this, &FullScreenToggle::Switch);
    }

    void OnDisable() override {
        if (toggle) toggle->onValueChanged.RemoveAll(this);
    }

    void Update() override {
        // Set without notifying, because a notification would reach `Switch` and request the mode
        // that the window already has.
        if (toggle->IsOn() != Screen::IsFullScreen()) toggle->SetIsOnWithoutNotify(Screen::IsFullScreen());
    }

    void Switch(bool fullScreen) { Screen::SetFullScreen(fullScreen); }

    Ref<Toggle> toggle;
};

const Registered<FullScreenToggle> kTypes;

}  // namespace
}  // namespace dentwell
