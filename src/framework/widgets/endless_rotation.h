#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell::Zelq {

/// Turns its object by the same angles in every frame, paused or not.
class EndlessRotation : public Component {
public:
    void Describe(Fields& fields) override;
    Vec3 speed() const { return current_speed; }
    void SetSpeed(Vec3 degreesPerFrame);

private:
    void Awake() override { SetSpeed(current_speed); }
    void Update() override;

    Vec3 current_speed{0, 0, 1};  // degrees a frame
    Quat rotate_per_frame;
};

}  // namespace dentwell::Zelq
