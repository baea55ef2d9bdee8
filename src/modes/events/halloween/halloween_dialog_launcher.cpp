#include "gameplay/dialogs/dialog_controller.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// Shows the event's welcome once ever, at a press of its button. It sleeps until the scene wakes it a second time.
class HalloweenDialogLauncher : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("lanuchButton", lanuchButton);
        fields.Required("dialogController", dialogController);
        fields.Required("halloweenDialogData", halloweenDialogData);
        fields.Operation("TryShowDialog", this, &HalloweenDialogLauncher::TryShowDialog);
    }

    void TryShowDialog() {
        const auto save = SaveManager::instance();
        if (!save || save->WasDialogShown(DialogType::HalloweenLevelLaunch)) return;
        dialogController->StartDialog(halloweenDialogData);
        save->MarkDialogAsShown(DialogType::HalloweenLevelLaunch);
    }

private:
    void Awake() override { gameObject().SetActive(false); }
    void OnEnable() override { lanuchButton->onClick.Add(this, &HalloweenDialogLauncher::TryShowDialog); }
    void OnDisable() override {
        if (lanuchButton) lanuchButton->onClick.RemoveAll(this);
    }

    Ref<Button> lanuchButton;
    Ref<DialogController> dialogController;
    Asset<DialogData> halloweenDialogData;
};

const Registered<HalloweenDialogLauncher> kTypes;

}  // namespace
}  // namespace dentwell
