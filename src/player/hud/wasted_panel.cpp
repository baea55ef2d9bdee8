/*
 * Brings up the end screen once the player's car dies. Start subscribes Show to the OnDie event of
 * the car's health, Show starts the Appear routine, and Appear reveals the authored parts in timed
 * steps. Restart and GoToMenu then leave through the scene loader, one to the current scene and
 * the other to the main menu.
 */
#include "player/hud/wasted_panel.h"

#include "framework/localization/language_text_key.h"
#include "framework/scenes/scene_loader.h"
#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {

const Registered<WastedPanel> kTypes;

void WastedPanel::Describe(Fields& fields) {
    fields.Required("carModel", carModel);
    fields.Required("fadeImage", fadeImage);
    fields.Required("titleText", titleText);
    fields.Required("restart", restart);
    fields.Required("menu", menu);
    fields.Optional("showDuartion", showDuration);
    fields.Optional("showDelay", showDelay);
    fields.Optional("buttons", buttons);
}

void WastedPanel::Start() {
    restart->onClick.Add(this, &WastedPanel::Restart);
    menu->onClick.Add(this, &WastedPanel::GoToMenu);
    carModel->CurrentCarController()->CarHealth()->OnDie.Add(this, &WastedPanel::Show);
}

void WastedPanel::SetTitle(std::string key, int value) {
    // A title without a LanguageTextKey keeps its authored text, and the call does nothing.
    if (const auto label = titleText->GetComponent<Zelq::LanguageTextKey>()) label->SetKey(std::move(key), value);
}

void WastedPanel::Show() {
    if (gameObject().ActiveInHierarchy()) StartRoutine(Appear());
}

Routine WastedPanel::Appear() {
    // From the death on, the back key waits for the Menu button rather than pause over the wreck.
    if (buttons) buttons->SetActive(true);
    // With the default times the backdrop comes 2 seconds after the death and the two buttons at 3
    // seconds.
    co_await Seconds(showDelay);
    fadeImage->SetActive(true);
    TweenScale(*titleText, 1, showDuration);
    co_await Seconds(showDuration);
    // The buttons come only after the title's tween has had its full time, so neither can be
    // pressed while it grows.
    restart->gameObject().SetActive(true);
    menu->gameObject().SetActive(true);
}

void WastedPanel::Restart() { Zelq::SceneLoader::SwitchToScene(Zelq::SceneLoader::GetCurrentScene()); }

void WastedPanel::GoToMenu() { Zelq::SceneLoader::SwitchToScene(Zelq::Scenes::MainMenu); }

}  // namespace dentwell
