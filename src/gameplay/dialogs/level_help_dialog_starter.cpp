/*
 * Looks up the level's dialog by type, hands it to the dialog controller, and runs the caller's
 * action when the controller reports that its box has shut. One action is kept at a time, so a new
 * start replaces the earlier caller's. The report is heard only between OnEnable and OnDisable.
 */
#include "gameplay/dialogs/level_help_dialog_starter.h"

#include "gameplay/dialogs/dialog_controller.h"
#include "platform/core/enum_names.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<LevelHelpDialogStarter> kTypes;

void LevelHelpDialogStarter::Describe(Fields& fields) {
    fields.Required("dialogController", dialogController);
    fields.Required("dialogsDatas", dialogsDatas);
    fields.Operation("StartDialog", this, &LevelHelpDialogStarter::StartDialogOfType);
}

void LevelHelpDialogStarter::OnEnable() {
    dialogController->OnShowComplete.Add(this, &LevelHelpDialogStarter::ShowComplete);
}

void LevelHelpDialogStarter::OnDisable() {
    if (dialogController) dialogController->OnShowComplete.RemoveAll(this);
}

void LevelHelpDialogStarter::StartDialog(DialogType dialogType, const Action& onComplete) {
    onCompleteAction = onComplete;
    const auto data = std::ranges::find_if(dialogsDatas, [dialogType](const Asset<DialogData>& dialog) {
        // Empty entries are skipped, and of two dialogs with the same type the first in the list
        // wins.
        return dialog && dialog->DialogType == dialogType;
    });
    if (data == dialogsDatas.end()) {
        Log::Error("There is no dialog data with type = {}", EnumName(dialogType));
        return;
    }
    dialogController->StartDialog(*data);
}

void LevelHelpDialogStarter::ShowComplete() {
    // The action is empty after StartDialogOfType, which passes none.
    if (onCompleteAction) onCompleteAction();
}

}  // namespace dentwell
