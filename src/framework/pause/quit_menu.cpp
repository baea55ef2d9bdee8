#include "framework/pause/quit_menu.h"

#include "framework/localization/localization_manager.h"
#include "framework/pause/key_listener.h"
#include "framework/service_ui/warning_panel.h"
#include "platform/device/application.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<QuitMenu> kTypes;

void QuitMenu::Describe(Fields& fields) {
    fields.Optional("localizationKey", localizationKey);
    fields.Optional("defaultMessage", defaultMessage);
    fields.Operation("ShowQuitDialogue", this, &QuitMenu::ShowQuitDialogue);
    fields.Operation("HideDialogue", this, &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() { KeyListener::AddKey(KeyCode::Escape, {this, &QuitMenu::OnKeyPressed}); }

void QuitMenu::OnDisable() { KeyListener::OnKeyPressed().Remove(this, &QuitMenu::OnKeyPressed); }

void QuitMenu::OnKeyPressed(KeyCode key) {
    if (key == KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) {
        panel->HideMessage();
        return;
    }
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
                .OnAccept(&Application::Quit, false)
                .OnCancel()
                .OnFadeClick();
}

void QuitMenu::HideDialogue() {
    if (const Ref<WarningPanel> open = std::exchange(panel, {})) open->HideMessage();
}

}  // namespace dentwell::Zelq
