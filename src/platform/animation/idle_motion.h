#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

/// Keeps a pick-up or a piece of scenery moving: any of spinning, bobbing, rocking and pulsing, on game time.
/// It adds to the object's pose, so other code may still move the object. Not for anything a car stands on.
class IdleMotion : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void Start() override;
    void Update() override;

    Vec3 spin;         // degrees a second about its own axes
    Vec3 bob;          // metres either way, in its parent's space
    Vec3 rock;         // degrees either way
    float pulse = 0;   // the share by which it swells and shrinks
    float period = 2;  // seconds

    float phase = 0;  // radians
    float swing = 0;  // the share of the motions now applied, in -1..1
};

}  // namespace dentwell
