/*
 * Runs the on-screen driving controls: buttons that know whether they are held, a sliding panel of
 * further buttons, and the MobileUI singleton that answers which controls are pressed. Pointer
 * events set flags on a button, and IsHeld reads them on demand. On a platform that is not mobile,
 * Start removes the key bindings and hides the controls.
 */
#include "vehicle/rig/mobile_ui.h"

#include "platform/prelude.h"
#include "platform/ui/keyed_control.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell {

void CustomButton::OnPointerDown(const PointerEventData& event) {
    Button::OnPointerDown(event);
    userPressed = true;
}

// Ends only the player's own press; a simulated hold keeps Pressed true until StopSimulateHold.
void CustomButton::OnPointerUp(const PointerEventData& event) {
    Button::OnPointerUp(event);
    userPressed = false;
}

void CustomButton::OnPointerEnter(const PointerEventData& event) {
    Button::OnPointerEnter(event);
    pointerInside = true;
}

// userPressed is left alone here, so sliding off the button does not by itself release it.
void CustomButton::OnPointerExit(const PointerEventData& event) {
    Button::OnPointerExit(event);
    pointerInside = false;
}

namespace Vorn {
namespace {

/// Slides a panel of further buttons in and out. It begins closed.
class MobileButtonsPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("CloseY", closeY);
        fields.Required("OpenY", openY);
        fields.Optional("OpenCloseSpeed", openCloseSpeed);
        fields.Required("OpenButton", openButton);
        fields.Required("CloseButton", closeButton);
    }

private:
    void Start() override {
        rect = RectTransform::Of(*this);
        openButton->onClick.Add(this, [this] { SetOpen(true); });
        closeButton->onClick.Add(this, [this] { SetOpen(false); });
        SetOpen(false);
        // SetOpen only sets the target, so the panel is put there at once rather than seen sliding
        // shut.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, closeY});
    }

    void Update() override {
        const Vec2 place = rect->AnchoredPosition();
        // MoveTowards stops exactly on the target, so the equality test ends the movement. At 1000
        // units a second, 300 units take 0.3 s.
        if (place.y == targetY) return;
        rect->SetAnchoredPosition({place.x, MoveTowards(place.y, targetY, openCloseSpeed * Time::Delta())});
    }

    void SetOpen(bool open) {
        targetY = open ? openY : closeY;
        openButton->gameObject().SetActive(!open);
        closeButton->gameObject().SetActive(open);
    }

    float closeY = 0;
    float openY = 0;
    float openCloseSpeed = 1000;  // canvas units a second
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<RectTransform> rect;
    float targetY = 0;
};

const Registered<CustomButton, MobileUI, MobileButtonsPanel> kTypes;

}  // namespace

void MobileUI::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields.Required("LeftButton", LeftButton);
    fields.Required("RightButton", RightButton);
    fields.Required("AccelerometrButton", AccelerometrButton);
    fields.Required("BrakeButton", BrakeButton);
    fields.Required("BoostButton", BoostButton);
    fields.Required("HandBrakeButton", HandBrakeButton);
    fields.Required("LeftTurnButton", LeftTurnButton);
    fields.Required("RightTurnButton", RightTurnButton);
    fields.Required("AlarmButton", AlarmButton);
    fields.Required("LightsButton", LightsButton);
    fields.Required("TrailerButton", TrailerButton);
    fields.Required("ChangeViewButton", ChangeViewButton);
    fields.Required("ResetCarButton", ResetCarButton);
    fields.Optional("RestartSceneButton", RestartSceneButton);
    fields.Optional("SelectNextCarButton", SelectNextCarButton);
    fields.Optional("RepairButton", RepairButton);
}

// The member pointer lets one function serve all the held buttons. Without an instance the &&
// stops before anything is dereferenced.
bool MobileUI::IsHeld(Ref<CustomButton> MobileUI::*button) { return Instance() && (*Instance().*button)->Pressed(); }

void MobileUI::AwakeSingleton() {
    // An authored button is kept; the search takes in inactive objects, so a button that is hidden
    // at this point is found too.
    if (!RepairButton) RepairButton = FindObjectOfType<IRepairButton>(Inactive::Include);
}

void MobileUI::OnEnable() {
    if (isCooldown) SetCooldown(false);  // its routine ended when the controls were hidden
}

void MobileUI::Start() {
    if (GameController::IsMobilePlatform()) return;
    // Controls that never show must let go of their keys, or the car could not be driven at all.
    for (const auto& control : GetComponentsInChildren<KeyedControl>(Inactive::Include)) Destroy(control);
    gameObject().SetActive(false);
}

void MobileUI::DoCooldownForResetButton(float seconds) { StartRoutine(CoolDown(seconds)); }

// isCooldown stays set if the routine is cut off during the wait, which is how OnEnable knows that
// the reset button must be made usable again.
Routine MobileUI::CoolDown(float seconds) {
    SetCooldown(true);
    co_await Seconds(seconds);
    SetCooldown(false);
}

void MobileUI::SetCooldown(bool cooling) {
    isCooldown = cooling;
    ResetCarButton->SetInteractable(!cooling);
}

}  // namespace Vorn
}  // namespace dentwell
