/*
 * Drives four motions from one sine wave, each frame applying just the difference between the last
 * swing and the new one, so changes made to the pose elsewhere survive.
 */
#include "platform/animation/idle_motion.h"

#include "platform/prelude.h"

namespace dentwell {
namespace {

constexpr float kPhasePerMetre = 0.3f;  // a row of coins ripples instead of moving as one

const Registered<IdleMotion> kTypes;

}  // namespace

void IdleMotion::Describe(Fields& fields) {
    fields.Optional("spin", spin);
    fields.Optional("bob", bob);
    fields.Optional("rock", rock);
    fields.Optional("pulse", pulse);
    fields.Optional("period", period);
}

void IdleMotion::OnLoaded() {
    if (period <= 0 || std::abs(pulse) >= 1) throw Error("the period must be above 0 and the pulse below 1");
}

void IdleMotion::Start() { phase = (transform().Position().x + transform().Position().z) * kPhasePerMetre; }

void IdleMotion::Update() {
    phase = Repeat(phase + 2 * kPi * Time::Delta() / period, 2 * kPi);
    const float before = std::exchange(swing, std::sin(phase));
    Transform& moved = transform();
    // Read left to right: takes back the last rock, adds this frame's spin, then rocks anew.
    const Quat turn = Inverse(Euler(rock * before)) * Euler(spin * Time::Delta()) * Euler(rock * swing);
    moved.SetLocalPose({moved.LocalPosition() + bob * (swing - before), glm::normalize(moved.LocalRotation() * turn)});
    // With a pulse of 0.2, a swing from 0 to 1 multiplies by 1.2 and the way back divides by it. A
    // pulse below 1 keeps the divisor above 0.
    if (pulse != 0) moved.SetLocalScale(moved.LocalScale() * ((1 + pulse * swing) / (1 + pulse * before)));
}

}  // namespace dentwell
