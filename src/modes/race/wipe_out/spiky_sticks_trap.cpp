/*
 * Drives the rams through one of two animator parameters: a bool set once at the start for the
 * loop, or a trigger fired by `Push` when they are not looped.
 */
#include "modes/race/wipe_out/spiky_sticks_trap.h"

#include "platform/animation/animator.h"
#include "platform/prelude.h"

namespace dentwell {

const Registered<SpikySticksTrap> kTypes;

void SpikySticksTrap::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Optional("loopedAnimationOnStart", loopedAnimationOnStart);
    fields.Operation("Push", this, &SpikySticksTrap::Push);
}

void SpikySticksTrap::Push() {
    if (!loopedAnimationOnStart) animator->SetTrigger(PushTrigger);
}

void SpikySticksTrap::Start() {
    if (loopedAnimationOnStart) animator->SetBool(LoopedAnmiation, true);
}

}  // namespace dentwell
