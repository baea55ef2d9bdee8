#pragma once

#include <optional>

#include "framework/service_ui/dialogue_panel.h"
#include "platform/device/application.h"
#include "platform/input/key_code.h"

namespace dentwell::Zelq {

/// Shows while the game is paused, and keeps the screen awake meanwhile. The back key toggles the pause.
class PausePanel : public DialoguePanel {
public:
    void Describe(Fields& fields) override;
    void ShowPannel(bool show, bool use_tween) override;
    void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
    /// Loads the current scene again.
    void Restart();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override;
    void OnPause(bool pause);
    void CatchUpAfterAd(bool adVisible);
    void KeyListener_OnKeyPressed(KeyCode key);
    void KeepScreenAwake(bool awake);

    bool show_on_esc = true;
    bool ignore_application_pause = true;                     // else it stays paused when the application comes back
    std::optional<Screen::SleepTimeout> defaultSleepTimeout;  // to go back to; only while the panel is shown
};

}  // namespace dentwell::Zelq
