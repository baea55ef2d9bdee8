/*
 * Places the arrow over the car each frame and eases its yaw towards whatever ResolveTarget picks.
 * The car is fetched from the loader on first need, and until there is one the arrow stays where
 * it is.
 */
#include "gameplay/level/arrow_pointer.h"

#include "platform/prelude.h"
#include "player/car/car_model.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {

const Registered<ArrowPointer> kTypes;

void ArrowPointer::Describe(Fields& fields) {
    fields.Required("carLoader", carLoader);
    fields.Optional("targets", targets);
    fields.Optional("offset", offset);
    fields.Optional("rotationSpeedFactor", rotationSpeedFactor);
    fields.Optional("targetTransform", targetTransform);
}

Ref<Transform> ArrowPointer::ResolveTarget() const {
    if (targets.empty() || !car) return targetTransform;
    const Vec3 from = car->transform().Position();
    Ref<Transform> nearest;
    float nearestDistance = 0;
    for (const Ref<Transform>& target : targets) {
        if (!target) continue;
        // Squared distances rank as the real ones do (3 m and 4 m compare as 9 and 16), which
        // spares a root per target.
        const float distance = SqrLength(target->Position() - from);
        if (!nearest || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    // Empty when the list has entries but all of them are gone; the single target does not step in
    // then.
    return nearest;
}

void ArrowPointer::Update() {
    if (!car) {
        car = carLoader->CurrentCarController();
        if (!car) return;
        // Extents are half sizes, so a car with extents.y of 0.75 gives 1.5 + 0.4 = 1.9. This
        // replaces any height the scene gave; x and z keep theirs.
        offset.y = car->Bounds().extents.y * 2 + kLift;
    }
    const Ref<Transform> target = ResolveTarget();
    if (!target) return;
    transform().SetPosition(car->transform().Position() + offset);
    const Vec3 toTarget = target->Position() - transform().Position();
    // Within a millimetre of straight above or below there is no direction to take a yaw from.
    if (SqrLength(Vec3(toTarget.x, 0, toTarget.z)) < 1e-6f) return;
    const Vec3 euler = EulerAngles(transform().Rotation());
    // Yaw is measured from +z towards +x, hence x before z: a target due +x gives 90 degrees.
    const float yaw = std::atan2(toTarget.x, toTarget.z) * kRadToDeg;
    const Quat wanted = Euler(euler.x, yaw, euler.z);
    transform().SetRotation(Slerp(transform().Rotation(), wanted, Time::Delta() * rotationSpeedFactor));
}

}  // namespace dentwell
