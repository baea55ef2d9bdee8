/*
 * Connects the fuel level and the stations to the panels that sell fuel, boost or a tow.
 * `FuelCanvas` listens to the car's level and to station entries and decides which panel may open.
 * The panels take the money or ask for an ad, then raise `FuelSystem::OnRefill`, which `CarFuel`
 * answers by filling the tank and reporting the level back to the canvas. The tow is the
 * exception, since it raises the evacuation event instead. The station panels and the panel for a
 * dry tank are kept from covering each other.
 */
#include "gameplay/fuel/fuel_canvas.h"

#include "framework/scenes/scene_loader.h"
#include "gameplay/fuel/fuel_system.h"
#include "gameplay/fuel/gas_station_trigger.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/hud/money_display.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"

namespace dentwell {
namespace {

const Registered<FuelProgressBar, GasStationPanel, RefillFuelPanel, FuelCanvas> kTypes;

constexpr float kScaleTolerance = 1e-5f;  // metres, as vectors are compared

struct Statics {
    Event<> onRefillFuel;
};

}  // namespace

void FuelProgressBar::Describe(Fields& fields) { fields.Required("_fuelProgressBar", fuelProgressBar); }
void FuelProgressBar::ChangeValue(float value) { fuelProgressBar->SetFillAmount(value); }

// The scale is the panel's only open or closed state: 1 is open, and 0 lies about 1.73 away. The
// object itself is not switched off, so hiding a panel does not run `OnDisable` and its button
// listeners stay in place.
bool FuelPanel::IsPanelActive() const { return Distance(transform().LocalScale(), Vec3(1)) < kScaleTolerance; }
void FuelPanel::Open() { transform().SetLocalScale(Vec3(1)); }
void FuelPanel::HidePanel() { transform().SetLocalScale(Vec3(0)); }

void FuelPanel::Refresh(Button& moneyButton, int price) {
    const Ref<SaveManager> save = SaveManager::instance();
    // Money equal to the price is enough, and without a save the button stays off. This is worked
    // out as the panel opens.
    moneyButton.SetInteractable(save && save->money >= price);
}

void GasStationPanel::Describe(Fields& fields) {
    fields.Optional("refillType", refillType);
    fields.Required("_rewardedAdButton", rewardedAdButton);
    fields.Required("_refillButton", refillButton);
    fields.Required("_closeButton", closeButton);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Optional("_fuelCost", fuelCost);
}

void GasStationPanel::OnEnable() {
    refillButton->onClick.Add(this, &GasStationPanel::PayForRefill);
    rewardedAdButton->onClick.Add(this, &GasStationPanel::OnRewardedAdButtonClicked);
    closeButton->onClick.Add(this, &GasStationPanel::Close);
}

void GasStationPanel::OnDisable() {
    if (refillButton) refillButton->onClick.Remove(this, &GasStationPanel::PayForRefill);
    if (rewardedAdButton) rewardedAdButton->onClick.Remove(this, &GasStationPanel::OnRewardedAdButtonClicked);
    if (closeButton) closeButton->onClick.Remove(this, &GasStationPanel::Close);
}

void GasStationPanel::ShowPanel() {
    Open();
    Refresh(*refillButton, fuelCost);
}

void GasStationPanel::PayForRefill() {
    // No check of the balance here: the method counts on `Refresh` having switched the button off
    // when the money falls short.
    moneyDisplay->DecreaseMoney(fuelCost);
    Refill();
}

void GasStationPanel::Refill() {
    // Hides the panel without raising `OnClosed`, which is kept for the close button, because the
    // canvas may answer that event with the offer for a dry tank.
    HidePanel();
    FuelSystem::OnRefill().Raise(refillType);
}

void GasStationPanel::Close() {
    // Has to come before the event: the canvas answers by checking whether a station panel is
    // still open, and would then not show the panel for a dry tank.
    HidePanel();
    OnClosed.Raise();
}

/// One tap may both show an interstitial and ask for a video; the second refill finds the tank full.
void GasStationPanel::OnRewardedAdButtonClicked() {
    if (AdsManager::IsInterstitialReady()) {
        AdsManager::ShowInterstitial();
        Refill();
    }
    AdsManager::ShowRewardedAd({this, &GasStationPanel::RewardedRefill});
}

Event<>& RefillFuelPanel::OnRefillFuel() { return RunState<Statics>().onRefillFuel; }

void RefillFuelPanel::Describe(Fields& fields) {
    fields.Optional("_towTruckPrice", towTruckPrice);
    fields.Required("_coinsRefillButton", coinsRefillButton);
    fields.Required("_adsRefillButton", adsRefillButton);
    fields.Required("moneyDisplay", moneyDisplay);
}

void RefillFuelPanel::OnEnable() {
    coinsRefillButton->onClick.Add(this, &RefillFuelPanel::CallTowTruck);
    adsRefillButton->onClick.Add(this, &RefillFuelPanel::OnAdsRefillButtonClicked);
}

void RefillFuelPanel::OnDisable() {
    if (coinsRefillButton) coinsRefillButton->onClick.Remove(this, &RefillFuelPanel::CallTowTruck);
    if (adsRefillButton) adsRefillButton->onClick.Remove(this, &RefillFuelPanel::OnAdsRefillButtonClicked);
}

void RefillFuelPanel::ShowPanel() {
    Open();
    Refresh(*coinsRefillButton, towTruckPrice);
}

/// The tow leaves the tank as dry as it found it: the car arrives at the station, whose panel sells the fuel.
void RefillFuelPanel::CallTowTruck() {
    // The payment and the evacuation event sit together in the callback, so both wait for the
    // transition to call it, while the panel is hidden by the tap itself.
    Zelq::SceneLoader::SimulateTransition({this,
                                           [this] {
                                               moneyDisplay->DecreaseMoney(towTruckPrice);
                                               CarFuel::OnEvacuateCar().Raise();
                                           }},
                                          true);
    HidePanel();
}

void RefillFuelPanel::OnAdsRefillButtonClicked() {
    if (AdsManager::IsInterstitialReady()) {
        AdsManager::ShowInterstitial();
        HidePanel();
        FuelSystem::OnRefill().Raise(StationType::FuelStation);
    }
    AdsManager::ShowRewardedAd({this, &RefillFuelPanel::RewardedRefill});
}

void RefillFuelPanel::RewardedRefill() {
    // Always fuel, whereas a station panel passes on its own `refillType`. `CarFuel` answers by
    // filling the tank, lifting the throttle block and reporting the level, which also puts out
    // the warning.
    FuelSystem::OnRefill().Raise(StationType::FuelStation);
    HidePanel();
}

void FuelCanvas::Describe(Fields& fields) {
    fields.Required("_fuelProgressBar", fuelProgressBar);
    fields.Required("_fuelStationPanel", fuelStationPanel);
    fields.Required("_nitroStationPanel", nitroStationPanel);
    fields.Required("_refillFuelPanel", refillFuelPanel);
    fields.Required("_fuelWarningPanel", fuelWarningPanel);
    fields.Required("_fuelCanvasGroup", fuelCanvasGroup);
}

void FuelCanvas::OnEnable() {
    CarFuel::OnFuelChanged().Add(this, &FuelCanvas::ChangeFuelValue);
    GasStationTrigger::OnStationEnter().Add(this, &FuelCanvas::ShowStationPanel);
    // One handler serves both stations, since what follows a closed panel depends on the fuel
    // level and not on which station it was.
    for (const auto& panel : {fuelStationPanel, nitroStationPanel}) {
        panel->OnClosed.Add(this, &FuelCanvas::StationPanelClosed);
    }
}

void FuelCanvas::OnDisable() {
    CarFuel::OnFuelChanged().Remove(this, &FuelCanvas::ChangeFuelValue);
    GasStationTrigger::OnStationEnter().Remove(this, &FuelCanvas::ShowStationPanel);
    for (const auto& panel : {fuelStationPanel, nitroStationPanel}) {
        if (panel) panel->OnClosed.Remove(this, &FuelCanvas::StationPanelClosed);
    }
}

void FuelCanvas::ChangeFuelValue(float value) {
    // Remembered for `StationPanelClosed`, which runs when no new level is being reported.
    fuel = value;
    fuelProgressBar->ChangeValue(value);
    fuelWarningPanel->SetActive(value <= CarFuel::kLowFuel);
    // The comparison with 0 works because `CarFuel` sets an empty tank to exactly 0. Its routine
    // ends there, so the offer is not raised again on later steps.
    if (value == 0) TryShowRefillPanel();
}

void FuelCanvas::TryShowRefillPanel() {
    // An open station panel already sells a way out, so the offer waits; if the player closes that
    // panel with the tank still dry, `StationPanelClosed` tries again.
    if (fuelStationPanel->IsPanelActive() || nitroStationPanel->IsPanelActive()) return;
    refillFuelPanel->ShowPanel();
}

// The car stands still in the station and cannot drive out and back in, so the panel for a dry tank takes over.
void FuelCanvas::StationPanelClosed() {
    if (fuel == 0 && fuelCanvasGroup->Interactable()) TryShowRefillPanel();
}

void FuelCanvas::ShowStationPanel(StationType stationType) {
    // The reverse of the check in `TryShowRefillPanel`: a station entered while the offer for a
    // dry tank is open does not put a second panel over it. Nor does one open while the fuel
    // display is not interactable.
    if (refillFuelPanel->IsPanelActive() || !fuelCanvasGroup->Interactable()) return;
    (stationType == StationType::NitroStation ? nitroStationPanel : fuelStationPanel)->ShowPanel();
}

void FuelCanvas::ChangeFuelUIStatus(bool status) { fuelCanvasGroup->SetShown(status); }

}  // namespace dentwell
