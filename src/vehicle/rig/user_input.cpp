/*
 * Turns axes, keys, on-screen buttons and drags into the values that a car reads from its control,
 * and into single calls such as a gear change or a turn signal. Initialize looks up the car's
 * lighting and hands this component to the car as its control; Start hooks up the on-screen
 * buttons only if the car is known by then. Update refreshes the driving values each frame, and
 * the readers of car and light buttons run only while there is a car or lighting to act on.
 */
#include "vehicle/rig/user_input.h"

#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus.h"
#include "services/ads/ads_manager.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drivers/positioning_ai_control.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/effects/car_lighting.h"
#include "vehicle/rig/game_controller.h"
#include "vehicle/rig/mobile_ui.h"

namespace dentwell::Vorn {
namespace {

const Registered<UserInput> kTypes;

// A held button goes from straight ahead to full steering in a third of a second.
constexpr float kButtonSteerRate = 3;   // a second
constexpr float kResetCooldown = 2.5f;  // seconds

}  // namespace

void UserInput::Describe(Fields& fields) {
    InitializePlayer::Describe(fields);
    fields.Optional("HorizontalChangeSpeed", horizontalChangeSpeed);
    fields.Optional("CameraRotateSensitivity", cameraRotateSensitivity);
}

bool UserInput::Initialize(Ref<VehicleController> target) {
    InitializePlayer::Initialize(target);
    if (car) {
        lighting = car->GetComponent<CarLighting>();
        // Only the control stays with the bot: lighting is set either way, so the light and gear
        // buttons still act on such a car.
        if (!car->GetComponent<ICarControl>().As<PositioningAIControl>()) car->SetCarControl(this);
    }
    return IsInitialized();
}

// Every handler is this component's, so none outlives it.
// The arrows and the pad drive; only a menu over the road moves the keys' focus.
void UserInput::OnEnable() { Focus::KeysDriveGame(*this, true); }

void UserInput::OnDisable() { Focus::KeysDriveGame(*this, false); }

void UserInput::Start() {
    InitializePlayer::Start();
    const Ref<MobileUI> controls = MobileUI::Instance();
    if (!controls || !car) return;
    // The light handlers use lighting unchecked, so they are added only when it exists.
    if (lighting) {
        controls->LightsButton->onClick.Add(this, [this] { lighting->SwitchMainLights(); });
        controls->LeftTurnButton->onClick.Add(this, &UserInput::OnLeftTurn);
        controls->RightTurnButton->onClick.Add(this, &UserInput::OnRightTurn);
        controls->AlarmButton->onClick.Add(this, &UserInput::OnAlarm);
    }
    controls->ResetCarButton->onClick.Add(this, &UserInput::OnPushReset);
    controls->TrailerButton->onClick.Add(this, [this] { car->TryConnectDisconnectTrailer(); });
    if (controls->RepairButton) controls->RepairButton->OnRestoreCar.Add(this, &UserInput::TryRecoverCar);
}

void UserInput::Update() {
    // This moves towards the target read in the previous frame, as the new one is fetched further
    // down. At 10 a second, a frame of 0.02 s changes the steering by 0.2 at most.
    horizontal = MoveTowards(horizontal, targetHorizontal, horizontalChangeSpeed * Time::Delta());
    if (GameController::IsMobilePlatform()) {
        ReadTouchDrag();
    } else {
        ReadMouseDrag();
    }
    const float vertical = Input::GetAxis("Vertical");
    // One axis feeds both pedals: a vertical of -0.4 gives acceleration 0 and brakeReverse 0.4. A
    // pressed on-screen pedal overrides the axis with 1.
    acceleration = MobileUI::AccelerometrButtonPressed() ? 1 : Clamp01(vertical);
    brakeReverse = MobileUI::BrakeButtonPressed() ? 1 : Clamp01(-vertical);
    targetHorizontal = GetHorizonalInput();
    pitch = Input::GetAxis("Pitch");
    if (car) ReadCarButtons();
    if (lighting) ReadLightButtons();
}

void UserInput::ReadTouchDrag() {
    const auto touches = Input::Touches();
    if (manualCameraRotation) {
        // The finger is followed by its id, since its place in the list can change as others come
        // and go.
        const auto touch = std::ranges::find(touches, draggingFinger, &Touch::fingerId);
        manualCameraRotation = touch != touches.end();
        if (manualCameraRotation) viewDelta = touch->deltaPosition * cameraRotateSensitivity;
        return;
    }
    const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    // Only a touch that begins off the UI starts a drag, so a finger that slides off a button does
    // not turn the camera.
    if (began == touches.end() || EventSystem::IsPointerOverUi(began->position)) return;
    manualCameraRotation = true;
    draggingFinger = began->fingerId;
    // The first frame of a drag reports no movement, which clears what the last drag left.
    viewDelta = {};
}

void UserInput::ReadMouseDrag() {
    manualCameraRotation = Input::GetMouseButton();
    viewDelta = (Input::MousePosition() - prevMousePos) * cameraRotateSensitivity;
    // Stored even while no button is held, so that a new drag starts from the present position and
    // the view does not jump.
    prevMousePos = Input::MousePosition();
}

float UserInput::GetHorizonalInput() {
    // Left wins when both are pressed.
    const float held = MobileUI::LeftButtonPressed() ? -1 : MobileUI::RightButtonPressed() ? 1 : 0;
    if (held == 0) return Input::GetAxis("Horizontal");
    // targetHorizontal still holds the last frame's value here. Going from left at -0.6 to the
    // right button restarts the ramp at 0, and a frame of 0.02 s then gives 0.06. The second test
    // catches a ramp left by the other button when the axis has steered to this side in between.
    if (held != Sign(targetHorizontal) || held * buttonRamp < 0) buttonRamp = 0;
    buttonRamp = MoveTowards(buttonRamp, held, kButtonSteerRate * Time::Delta());
    return buttonRamp;
}

void UserInput::ReadCarButtons() {
    if (Input::GetButtonDown("NextGear")) car->NextGear();
    if (Input::GetButtonDown("PrevGear")) car->PrevGear();
    if (Input::GetButtonDown("ConnectTrailer")) car->TryConnectDisconnectTrailer();
    if (Input::GetButtonDown("ChangeView")) OnChangeViewAction.Raise();
    // Unlike the presses above, these two last only as long as they are held.
    handBrake = Input::GetButton("HandBrake") || MobileUI::HandBrakeButtonPressed();
    boost = Input::GetButton("Boost") || MobileUI::BoostButtonPressed();
}

void UserInput::ReadLightButtons() {
    if (Input::GetButtonDown("SwitchLights")) lighting->SwitchMainLights();
    if (Input::GetButtonDown("LeftTurn")) OnLeftTurn();
    if (Input::GetButtonDown("RightTurn")) OnRightTurn();
    if (Input::GetButtonDown("AlarmTurn")) OnAlarm();
}

void UserInput::OnLeftTurn() { lighting->TurnsEnable(TurnsStates::Left); }
void UserInput::OnRightTurn() { lighting->TurnsEnable(TurnsStates::Right); }
void UserInput::OnAlarm() { lighting->TurnsEnable(TurnsStates::Alarm); }

void UserInput::OnPushReset() {
    AdsManager::ShowInterstitial();
    if (const auto controls = MobileUI::Instance()) controls->DoCooldownForResetButton(kResetCooldown);
    vehicle->ResetVehicle();
}

void UserInput::TryRecoverCar() {
    if (car && car->DamageController()) car->DamageController()->Recover();
}

}  // namespace dentwell::Vorn
