#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace dentwell {

struct ContactPoint {
    Vec3 point;
    /// Toward the receiver of the message.
    Vec3 normal;
    /// Negative where the shapes overlap.
    float separation = 0;
};

/// One of the receiver's colliders touching another, as the receiver sees it. The message goes to the collider's
/// object and to its body's. Switching a collider off ends its contacts without a message.
struct Collision {
    /// The other side; the body is empty for a part of the fixed world.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Collider> thisCollider;
    /// The other's velocity at the contact minus the receiver's, before the impact.
    Vec3 relativeVelocity;
    /// What the receiver took in this step, in newton-seconds.
    Vec3 impulse;
    /// Deepest first; none when the collision ends.
    std::vector<ContactPoint> contacts;

    /// The other body's object, or the other collider's when it has no body.
    GameObject& gameObject() const { return rigidbody ? rigidbody->gameObject() : collider->gameObject(); }
    Transform& transform() const { return gameObject().transform(); }
    int Layer() const { return gameObject().Layer(); }
};

}  // namespace dentwell
