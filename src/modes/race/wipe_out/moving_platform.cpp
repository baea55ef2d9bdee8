/*
 * Moves a body back and forth in fixed steps between the position taken in Awake and the target.
 * StartMoving sets the first goal, and FixedUpdate picks the next one at each arrival. A stop
 * request is a flag that takes effect at a turn.
 */
#include "modes/race/wipe_out/moving_platform.h"

#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"

namespace dentwell {

const Registered<MovingPlatform> kTypes;

void MovingPlatform::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Optional("platformRigidbody", platformRigidbody);
    fields.Optional("speed", speed);
    fields.Optional("loopDelay", loopDelay);
    fields.Optional("playtOnStart", playtOnStart);
    fields.Operation("StartMoving", this, &MovingPlatform::StartMoving);
    fields.Operation("StopMoving", this, &MovingPlatform::StopMoving);
}

void MovingPlatform::Awake() {
    if (!platformRigidbody) platformRigidbody = GetComponent<Rigidbody>();
    defualtPosition = transform().Position();
}

void MovingPlatform::Start() {
    if (playtOnStart) StartMoving();
}

void MovingPlatform::StartMoving() {
    isMoving = true;
    currentTarget = target->Position();
}

void MovingPlatform::FixedUpdate() {
    constexpr float kStill = 1e-5f;   // metres: closer than this there is no way to go
    constexpr float kArrived = 0.1f;  // metres
    if (!isMoving) return;
    const Vec3 position = platformRigidbody->Position();
    const Vec3 away = currentTarget - position;
    const Vec3 direction = Length(away) > kStill ? Normalized(away) : Vec3{};
    platformRigidbody->MovePosition(position + direction * speed * Time::kFixedStep);
    if (Distance(position, currentTarget) >= kArrived) return;
    // `toTarget` starts false although the first leg already heads for the target. The first
    // arrival therefore sets it and picks the target again, and the following step turns the slab
    // home if it is still within 0.1 m.
    const bool wasToTarget = toTarget;
    toTarget = !toTarget;
    currentTarget = wasToTarget ? defualtPosition : target->Position();
    if (movementStoped && toTarget) isMoving = false;
}

}  // namespace dentwell
