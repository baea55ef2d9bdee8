#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Rigidbody;

/// A piece that lies inactive and kinematic inside its prop until that breaks.
class DestructiblePart : public Component {
public:
    void Describe(Fields& fields) override;
    /// Frees the piece and throws it away from what hit the prop, with an impulse of `force` newton-seconds.
    void Push(const Collision& collision, float force);
    void RestoreToDefault();

private:
    void OnLoaded() override;
    /// A piece does not wake before it is thrown, so this cannot wait for `Awake`.
    void RememberPose();

    Ref<Rigidbody> body;  // by default the one beside it
    std::optional<Pose> defaultPose;
};

/// Switches its object off a while after each time it is switched on.
class PartLifeTime : public Component {
public:
    Event<PartLifeTime&> OnLifeDurationExpired;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Live();

    float lifeDuration = 5;  // seconds
};

}  // namespace dentwell
