/*
 * Answers `print fuel` with one snapshot that sets the tank's own state beside what the HUD and
 * the fuel panels show, looked up afresh in the scene at each print.
 */
#include "gameplay/fuel/fuel_canvas.h"
#include "gameplay/fuel/fuel_system.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "player.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::playtest {
namespace {

/// The tank of the player's car and what the fuel HUD shows of it.
Node ReadFuel() {
    const auto system = FindObjectOfType<FuelSystem>();
    if (!system) throw Error("this scene has no fuel");
    const Ref<CarFuel> tank = system->Fuel();
    // A panel that is missing or has no FuelPanel reads as false, the same as a closed one.
    const auto open = [](std::string_view name) {
        const Ref<GameObject> panel = FindObject(name, Inactive::Include);
        const Ref<FuelPanel> fuelPanel = panel ? panel->GetComponent<FuelPanel>() : Ref<FuelPanel>();
        return fuelPanel && fuelPanel->IsPanelActive();
    };
    // Inactive objects are searched too, since a hidden warning or arrow is one that is switched
    // off.
    const Ref<GameObject> warning = FindObject("Warning", Inactive::Include);
    const Ref<GameObject> arrow = FindObject("Arrow", Inactive::Include);
    const Ref<CanvasGroup> hud = FindObject("FuelHud", Inactive::Include)->GetComponent<CanvasGroup>();
    // Without a tank the level reads 0 and both flags false, so 0 alone does not prove an empty
    // tank.
    return Node::Map({
        {"level", tank ? tank->CurrentFuel() : 0.0f},
        {"consuming", tank && tank->IsConsuming()},
        {"blocked", tank && tank->GetComponent<Vorn::CarController>()->IsBlockAcceleration()},
        {"warning", warning && warning->ActiveSelf()},
        {"arrow", arrow && arrow->ActiveSelf()},
        {"shown", hud && hud->Alpha() > 0},
        {"stationPanel", open("FuelPanel")},
        {"nitroPanel", open("NitroPanel")},
        {"refillPanel", open("RefillPanel")},
    });
}

const Printable kFuel{"fuel", &ReadFuel};

}  // namespace
}  // namespace dentwell::playtest
