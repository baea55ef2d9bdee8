#include "gameplay/dialogs/dialog_controller.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// Shows the event's welcome once ever, at a press of its button. It sleeps until the scene wakes it a second time,
/// and goes back to sleep when the player comes back from the card's screen to the list of cards.
class HalloweenDialogLauncher : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("lanuchButton", lanuchButton);
        fields.Required("dialogController", dialogController);
        fields.Required("halloweenDialogData", halloweenDialogData);
        fields.Optional("list", list);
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
    void OnEnable() override {
        leftTheList = false;
        lanuchButton->onClick.Add(this, &HalloweenDialogLauncher::TryShowDialog);
    }
    void OnDisable() override {
        if (lanuchButton) lanuchButton->onClick.RemoveAll(this);
    }
    /// The card that woke it opens its own screen; back on the list, that card is no longer the one chosen.
    void Update() override {
        if (!list) return;
        if (!list->gameObject().ActiveInHierarchy())
            leftTheList = true;
        else if (leftTheList)
            gameObject().SetActive(false);
    }

    Ref<Button> lanuchButton;
    Ref<DialogController> dialogController;
    Asset<DialogData> halloweenDialogData;
    Ref<ScrollRect> list;
    bool leftTheList = false;
};

const Registered<HalloweenDialogLauncher> kTypes;

}  // namespace
}  // namespace dentwell
