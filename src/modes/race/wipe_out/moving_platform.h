#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Rigidbody;

/// A kinematic slab that shuttles between where it stands and its target at `speed`, carrying what rides on it.
class MovingPlatform : public Component {
public:
    void Describe(Fields& fields) override;

    void StartMoving();
    /// It halts the next time it is back where it started (on its very first trip: at the target).
    void StopMoving() { movementStoped = true; }
    bool IsMoving() const { return isMoving; }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    Ref<Transform> target;
    Ref<Rigidbody> platformRigidbody;
    float speed = 5;      // m/s
    float loopDelay = 0;  // seconds; not used
    bool playtOnStart = false;
    Vec3 defualtPosition{};
    Vec3 currentTarget{};
    bool isMoving = false;
    bool movementStoped = false;
    bool toTarget = false;
};

}  // namespace dentwell
