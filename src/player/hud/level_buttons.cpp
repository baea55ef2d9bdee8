/*
 * Handles the repair, restart and main menu buttons of a level. A repair click first makes sure
 * there is something to mend, then starts the cooldown, takes money or shows an advert, and raises
 * OnRestoreCar; the mending itself is left to that event's listeners. The two other buttons switch
 * scenes.
 */
#include "player/hud/level_buttons.h"

#include "audio/click_sounds.h"
#include "audio/sound_names.h"
#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "player/car/car_model.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {
namespace {

class MainMenuButton : public ClickListener {
public:
    void Describe(Fields& fields) override {
        ClickListener::Describe(fields);
        fields.Optional("mainMenuScene", mainMenuScene);
    }

private:
    void OnClick() override { Zelq::SceneLoader::SwitchToScene(mainMenuScene); }

    Zelq::Scenes mainMenuScene = Zelq::Scenes::MainMenu;
};

const Registered<RepairCarButton, RestartButton, MainMenuButton> kTypes;

}  // namespace

void RepairCarButton::Describe(Fields& fields) {
    ClickListener::Describe(fields);
    fields.Required("text", text);
    fields.Required("image", image);
    fields.Required("moneyDisplay", moneyDisplay);
}

bool RepairCarButton::CheckEnoughCoins() {
    // Without a save manager the answer is no, which leads to the advert. Exactly 500 is enough.
    return SaveManager::instance() && SaveManager::instance()->money >= repairCost;
}

bool RepairCarButton::NothingToRepair() {
    const auto rig = Vorn::GameController::Instance();
    const Ref<Vorn::CarController> car = rig ? rig->PlayerCar1() : nullptr;
    // If no car is found the answer is false, so the click goes on to a repair.
    return car && IsWhole(*car);
}

// A whole car is not repaired: the price or the advert would buy nothing, and F lies beside the steering's D.
void RepairCarButton::OnClick() {
    if (NothingToRepair()) return PlayInterfaceSound(SoundNames::UiError);
    Restore();
}

// Called at Start and when a cooldown ends. Restore checks the balance anew instead of relying on
// this label.
void RepairCarButton::CheckTypeRestore() { text->SetText(CheckEnoughCoins() ? fmt::format("$ {}", repairCost) : "AD"); }

// Being public, it can be called without a click, and then skips the check for a whole car.
void RepairCarButton::Restore() {
    StartCooldown();
    // The check must come before paying, because DecreaseMoney has no floor.
    if (CheckEnoughCoins()) {
        moneyDisplay->DecreaseMoney(repairCost);
    } else {
        AdsManager::ShowInterstitial();
    }
    OnRestoreCar.Raise();
}

void RepairCarButton::StartCooldown() {
    const auto ready = [this] {
        button->SetInteractable(true);
        CheckTypeRestore();
    };
    button->SetInteractable(false);
    text->SetText("");
    image->SetFillAmount(0);
    // Restore may run again during a cooldown; the older tween would then enable the button too
    // early.
    fillTween.Kill();
    // Linear, so the fill shows the share of time gone: half full after 15 of the 30 seconds.
    fillTween = TweenFill(*image, 1, cooldownDuration).SetEase(Ease::Linear).OnComplete({this, ready});
}

void RestartButton::OnClick() {
    // Raised before the switch, while the level being left is still the current scene.
    OnRestartClick.Raise();
    Zelq::SceneLoader::SwitchToScene(Zelq::SceneLoader::GetCurrentScene());
}

}  // namespace dentwell
