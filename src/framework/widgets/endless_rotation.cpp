/*
 * Turns the object by a rotation worked out once, when the speed is set, so that each frame has
 * only to apply it.
 */
#include "framework/widgets/endless_rotation.h"

#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<EndlessRotation> kTypes;

void EndlessRotation::Describe(Fields& fields) { fields.Optional("current_speed", current_speed); }

void EndlessRotation::SetSpeed(Vec3 degreesPerFrame) {
    current_speed = degreesPerFrame;
    rotate_per_frame = Euler(degreesPerFrame);
}

void EndlessRotation::Update() { transform().Rotate(rotate_per_frame); }

}  // namespace dentwell::Zelq
