#pragma once

#include <vector>

#include "gameplay/dialogs/dialog_data.h"
#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class DialogController;

/// A level's help: plays the level's dialog of a type, and says when its box has shut.
class LevelHelpDialogStarter : public Component {
public:
    void Describe(Fields& fields) override;

    /// A level without a dialog of that type starts nothing and reports it.
    void StartDialog(DialogType dialogType, const Action& onComplete);
    /// The same, for a button: nothing is told when the box has shut.
    void StartDialogOfType(DialogType dialogType) { StartDialog(dialogType, {}); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowComplete();

    Ref<DialogController> dialogController;
    std::vector<Asset<DialogData>> dialogsDatas;
    Action onCompleteAction;
};

}  // namespace dentwell
