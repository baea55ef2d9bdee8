#pragma once

#include "gameplay/fuel/car_fuel.h"

namespace dentwell {

class Button;
class CanvasGroup;
class Image;
class MoneyDisplay;

/// Holds the image whose fill is the tank's level.
class FuelProgressBar : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeValue(float value);

private:
    Ref<Image> fuelProgressBar;
};

/// A panel that is open at scale one and closed at scale zero; its object stays active.
class FuelPanel : public Component {
public:
    bool IsPanelActive() const;
    void HidePanel();

protected:
    void Open();
    /// The money button may be pressed exactly when the player can pay `price`.
    static void Refresh(Button& moneyButton, int price);
};

/// The panel of a fuel or a nitro station: pay for a refill, or watch a video for one.
class GasStationPanel : public FuelPanel {
public:
    /// The player shut the panel without a refill.
    Event<> OnClosed;

    void Describe(Fields& fields) override;
    void ShowPanel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PayForRefill();
    void OnRewardedAdButtonClicked();
    void Refill();
    void Close();
    /// A video's reward, which may arrive after the panel has gone.
    void RewardedRefill() { Refill(); }

    StationType refillType = StationType::FuelStation;
    Ref<Button> rewardedAdButton;
    Ref<Button> refillButton;
    Ref<Button> closeButton;
    Ref<MoneyDisplay> moneyDisplay;
    int fuelCost = 100;
};

/// The panel for a dry tank on the road: pay the tow truck to take the car to the station, or watch a video for
/// fuel on the spot.
class RefillFuelPanel : public FuelPanel {
public:
    /// Raised by nothing: kept for listeners that wait for it.
    static Event<>& OnRefillFuel();

    void Describe(Fields& fields) override;
    void ShowPanel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CallTowTruck();
    void OnAdsRefillButtonClicked();
    void RewardedRefill();

    int towTruckPrice = 200;
    Ref<Button> coinsRefillButton;
    Ref<Button> adsRefillButton;
    Ref<MoneyDisplay> moneyDisplay;
};

/// The fuel HUD: the level, the low-fuel warning, and the panels.
class FuelCanvas : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeFuelValue(float value);
    void TryShowRefillPanel();
    void ShowStationPanel(StationType stationType);
    /// Shown and answering touches, or neither.
    void ChangeFuelUIStatus(bool status);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A station that is left shut with the tank dry would strand the car at its pumps.
    void StationPanelClosed();

    Ref<FuelProgressBar> fuelProgressBar;
    Ref<GasStationPanel> fuelStationPanel;
    Ref<GasStationPanel> nitroStationPanel;
    Ref<RefillFuelPanel> refillFuelPanel;
    Ref<GameObject> fuelWarningPanel;
    Ref<CanvasGroup> fuelCanvasGroup;
    float fuel = 1;  // as last told
};

}  // namespace dentwell
