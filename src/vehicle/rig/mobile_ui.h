#pragma once

#include "platform/ui/button.h"
#include "vehicle/package/singleton.h"

namespace dentwell {

/// A button that is held rather than clicked.
class CustomButton : public Button {
public:
    /// It follows the pointer whether or not it is interactable.
    bool Pressed() const { return userPressed || simulateHold; }
    bool IsPointerInside() const { return pointerInside; }
    /// Presses it for the player.
    void SimulateHold() { simulateHold = true; }
    void StopSimulateHold() { simulateHold = false; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    bool userPressed = false;
    bool simulateHold = false;
    bool pointerInside = false;
};

/// What sells repairs; the level's HUD has one.
class IRepairButton {
public:
    /// The repair has been paid for.
    Event<> OnRestoreCar;

protected:
    virtual ~IRepairButton() = default;
};

namespace Vorn {

/// The on-screen driving controls. Keys and gamepads press them too, so hiding them stops the player.
class MobileUI : public Singleton<MobileUI> {
public:
    // Authored, under these names.
    Ref<CustomButton> LeftButton, RightButton, AccelerometrButton, BrakeButton, BoostButton, HandBrakeButton;
    Ref<Button> LeftTurnButton, RightTurnButton, AlarmButton, LightsButton, TrailerButton;
    Ref<Button> ChangeViewButton, ResetCarButton, RestartSceneButton, SelectNextCarButton;
    /// By default the scene's only one.
    Ref<IRepairButton> RepairButton;

    // All false without an instance.
    static bool LeftButtonPressed() { return IsHeld(&MobileUI::LeftButton); }
    static bool RightButtonPressed() { return IsHeld(&MobileUI::RightButton); }
    static bool AccelerometrButtonPressed() { return IsHeld(&MobileUI::AccelerometrButton); }
    static bool BrakeButtonPressed() { return IsHeld(&MobileUI::BrakeButton); }
    static bool BoostButtonPressed() { return IsHeld(&MobileUI::BoostButton); }
    static bool HandBrakeButtonPressed() { return IsHeld(&MobileUI::HandBrakeButton); }

    void Describe(Fields& fields) override;
    void DoCooldownForResetButton(float seconds);

private:
    static bool IsHeld(Ref<CustomButton> MobileUI::*button);
    void AwakeSingleton() override;
    void OnEnable() override;
    void Start() override;
    Routine CoolDown(float seconds);
    void SetCooldown(bool cooling);

    bool isCooldown = false;
};

}  // namespace Vorn
}  // namespace dentwell
