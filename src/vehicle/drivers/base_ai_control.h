#pragma once

#include "platform/scene/transform.h"
#include "vehicle/drivers/ai_config.h"
#include "vehicle/driving/car_control.h"

namespace dentwell::Vorn {

class CarController;

/// On a trigger, makes the bots in it use their boost.
class AITrigger : public Component {
public:
    float BoostProbability = 0;

    void Describe(Fields& fields) override;
    bool Boost() const { return BoostProbability > 0; }
};

/// Base of the computer's drivers, beside a `CarController`, whose driver it becomes before its first frame.
/// A disabled driver keeps its last outputs: to stop a bot, also call `ReleaseControls`.
class BaseAIControl : public Component, public ICarControl {
public:
    Asset<BaseAIConfigAsset> AIConfigAsset;

    void Describe(Fields& fields) override;

    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brakeReverse; }
    float Horizontal() const override { return horizontal; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
    /// Both pedals together, so never negative.
    float Vertical() const { return acceleration + brakeReverse; }

    void SetHorizontal(float value) { horizontal = value; }
    void SetPitch(float value) { pitch = value; }
    void SetHandBrake(bool value) { handBrake = value; }
    /// Positive is the throttle, negative the brake.
    void SetVertical(float value);
    /// Lets go of the pedals and the wheel.
    void ReleaseControls();

    /// Empty before the first frame.
    Ref<CarController> Car() const { return car; }
    Ref<AITrigger> ActiveTrigger() const { return activeTrigger; }
    /// Backing out of a place where it was stuck.
    bool Reverse() const { return reverse; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;
    void TakeTheWheel();

    float Speed() const;
    /// Degrees from the nose to a world point, in the car's own plane; positive is to the right.
    float AngleTo(Vec3 point) const;
    bool IsBehind(Vec3 point) const;
    void SteerBy(float angle);
    /// `topSpeed` straight ahead, falling to `MinSpeed` at `LookAngleSppedFactor` and rising again beyond it.
    float SpeedForBend(float angle, float topSpeed) const;
    /// The pedal that brings the car to that speed, in -1..1.
    float PedalFor(float targetSpeed) const;

    bool IsStalled() const;
    /// Ends a forward step: a car that stays stuck backs out, or is reset if it has only just done so.
    void CheckStuck(bool stuck);
    /// Sets the outputs that hold for the whole reverse.
    virtual void EnterReverse();
    void ReverseMove();

    BaseAIConfig config;
    Ref<CarController> car;
    bool reverse = false;
    float reverseTimer = 0;
    float lastReverseTime = 0;

private:
    void SetActiveTrigger(Ref<AITrigger> trigger);

    float acceleration = 0;
    float brakeReverse = 0;
    float horizontal = 0;
    float pitch = 0;
    bool handBrake = false;
    bool boost = false;
    Ref<AITrigger> activeTrigger;
};

}  // namespace dentwell::Vorn
