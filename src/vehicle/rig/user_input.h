#pragma once

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "vehicle/driving/car_control.h"
#include "vehicle/rig/initialize_player.h"

namespace dentwell::Vorn {

class CarLighting;

/// The human driver: named axes and buttons, the on-screen controls, and drags that turn the camera.
class UserInput : public InitializePlayer, public ICarControl {
public:
    Event<> OnChangeViewAction;
    Event<> OnDestroyAction;

    void Describe(Fields& fields) override;
    /// Takes over the car, unless a bot that follows a route drives it.
    bool Initialize(Ref<VehicleController> target) override;

    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brakeReverse; }
    float Horizontal() const override { return horizontal; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }

    bool ManualCameraRotation() const { return manualCameraRotation; }
    /// This frame's drag, in pixels times the sensitivity.
    Vec2 ViewDelta() const { return viewDelta; }

    void OnPushReset();
    void TryRecoverCar();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { OnDestroyAction.Raise(); }
    void ReadTouchDrag();
    void ReadMouseDrag();
    float GetHorizonalInput();
    void ReadCarButtons();
    void ReadLightButtons();
    void OnLeftTurn();
    void OnRightTurn();
    void OnAlarm();

    float horizontalChangeSpeed = 10;  // a second
    float cameraRotateSensitivity = 1;

    float acceleration = 0;
    float brakeReverse = 0;
    float horizontal = 0;
    float targetHorizontal = 0;
    float buttonRamp = 0;
    float pitch = 0;
    bool handBrake = false;
    bool boost = false;

    bool manualCameraRotation = false;
    int draggingFinger = 0;
    Vec2 prevMousePos;
    Vec2 viewDelta;
    Ref<CarLighting> lighting;
};

}  // namespace dentwell::Vorn
