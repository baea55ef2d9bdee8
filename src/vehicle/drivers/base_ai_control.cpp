/*
 * Holds the outputs that a computer driver offers its car, and the tools derived drivers set them
 * with: steering by an angle, a speed for a bend, a pedal for a speed, and a way out when stuck. A
 * derived driver ends its forward step with CheckStuck and, while reverse is set, calls
 * ReverseMove instead. Both count with the same timer, first the wait and then the reversing.
 * Boost is decided apart from this, by the triggers the car enters and leaves.
 */
#include "vehicle/drivers/base_ai_control.h"

#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell::Vorn {
namespace {

const Registered<BaseAIControl, AITrigger> kTypes;

constexpr float kStalledSpeed = 1;  // m/s
constexpr float kPressedPedal = 0.1f;

}  // namespace

void AITrigger::Describe(Fields& fields) { fields.Optional("BoostProbability", BoostProbability); }

void BaseAIControl::Describe(Fields& fields) { fields.Optional("AIConfigAsset", AIConfigAsset); }

void BaseAIControl::Start() {
    TakeTheWheel();
    if (AIConfigAsset) {
        config = AIConfigAsset->AIConfig;
    } else {
        Log::Error("AIConfig not found");
    }
}

void BaseAIControl::TakeTheWheel() {
    car = GetComponent<CarController>();
    car->SetCarControl(this);
}

void BaseAIControl::SetVertical(float value) {
    // At most one pedal is pressed at a time, so Vertical() gives the strength of whichever it is.
    acceleration = std::max(value, 0.0f);
    brakeReverse = std::max(-value, 0.0f);
}

void BaseAIControl::ReleaseControls() { acceleration = brakeReverse = horizontal = 0; }

void BaseAIControl::OnTriggerEnter(Collider& other) {
    const auto trigger = other.GetComponent<AITrigger>();
    // Entering the active trigger again does not roll its chance a second time.
    if (trigger && trigger != activeTrigger) SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // After entering A and then B, leaving A changes nothing, since B is now the active one.
    if (activeTrigger && &activeTrigger->gameObject() == &other.gameObject()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    // The old trigger's boost ends before the new one rolls, so boost does not carry over from one
    // to the next.
    if (activeTrigger && activeTrigger->Boost()) boost = false;
    activeTrigger = trigger;
    if (trigger && trigger->Boost() && Random().Chance(trigger->BoostProbability)) boost = true;
}

float BaseAIControl::Speed() const { return car->CurrentSpeed(); }

float BaseAIControl::AngleTo(Vec3 point) const {
    const Vec3 local = transform().InverseTransformPoint(point);
    return std::atan2(local.x, local.z) * kRadToDeg;
}

bool BaseAIControl::IsBehind(Vec3 point) const { return transform().InverseTransformPoint(point).z < 0; }

void BaseAIControl::SteerBy(float angle) {
    // With a multiplier of 2, full lock is reached at half the car's largest steering angle.
    horizontal = Clamp(angle / car->Steer.MaxSteerAngle * config.SetSteerAngleMultiplayer, -1, 1);
}

float BaseAIControl::SpeedForBend(float angle, float topSpeed) const {
    // With the default 30 degrees, a bend of 15 gives 0.5, which between 6 and 80 m/s means 43
    // m/s.
    const float straightness = std::abs(1 - std::abs(angle) / config.LookAngleSppedFactor);
    return Clamp(Lerp(config.MinSpeed, topSpeed, straightness), config.MinSpeed, config.MaxSpeed);
}

float BaseAIControl::PedalFor(float targetSpeed) const {
    // Avoids a division by zero at standstill. Otherwise the pedal is the relative error: at 10
    // m/s, a target of 8 gives -0.2 and one of 20 or more gives full throttle.
    if (Speed() == 0) return targetSpeed > 0 ? 1 : 0;
    return Clamp(targetSpeed / Speed() - 1, -1, 1);
}

bool BaseAIControl::IsStalled() const { return Speed() < kStalledSpeed && Vertical() > kPressedPedal; }

void BaseAIControl::CheckStuck(bool stuck) {
    // Only an unbroken stretch counts, because one free step sets the timer back to 0.
    if (stuck && reverseTimer < config.ReverceWaitTime) {
        reverseTimer += Time::kFixedStep;
        return;
    }
    reverseTimer = 0;
    if (!stuck) return;
    // Measured from the end of the last reverse: if that was at 20 s, being stuck at 25 s resets
    // the car, and at 27 s it backs out again.
    if (Time::Now() - lastReverseTime <= config.BetweenReverceTimeForReset) {
        ReleaseControls();
        car->ResetVehicle();
    } else {
        EnterReverse();
        reverse = true;
    }
}

void BaseAIControl::EnterReverse() {
    // Vertical() has no sign, so this turns the throttle into an equal pull backwards. ReverseMove
    // sets no outputs, so these last until the reverse ends.
    SetVertical(-Vertical());
    horizontal = -horizontal;
}

void BaseAIControl::ReverseMove() {
    if (reverseTimer < config.ReverceTime) {
        reverseTimer += Time::kFixedStep;
        return;
    }
    lastReverseTime = Time::Now();
    reverseTimer = 0;
    reverse = false;
}

}  // namespace dentwell::Vorn
