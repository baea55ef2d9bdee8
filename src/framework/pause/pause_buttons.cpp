#include "framework/pause/pause_manager.h"
#include "framework/widgets/button_click_handler.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {
namespace {

/// Pauses or resumes.
class PauseButton : public ButtonClickHandler {
public:
    void Describe(Fields& fields) override {
        ButtonClickHandler::Describe(fields);
        fields.Optional("pause", pause);
    }

private:
    void OnButtonClick() override { PauseManager::SetPause(pause); }

    bool pause = false;
};

class PauseToggleButton : public ButtonClickHandler {
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

const Registered<PauseButton, PauseToggleButton> kTypes;

}  // namespace
}  // namespace dentwell::Zelq
