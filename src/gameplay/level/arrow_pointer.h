#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class CarModel;
namespace Vorn {
class CarController;
}

/// An arrow that rides above the player's car and turns, in yaw alone, towards the nearest of its targets.
class ArrowPointer : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Ref<Transform> target) { targetTransform = target; }
    void SetTargets(std::vector<Ref<Transform>> newTargets) { targets = std::move(newTargets); }
    /// The nearest of the targets, the first of equals; else the single target. Empty when there is none.
    Ref<Transform> ResolveTarget() const;

private:
    static constexpr float kLift = 0.4f;  // metres above the car's roof

    void Update() override;

    std::vector<Ref<Transform>> targets;
    Ref<CarModel> carLoader;
    Vec3 offset;  // its height is the car's, plus the lift
    float rotationSpeedFactor = 5;
    Ref<Transform> targetTransform;
    Ref<Vorn::CarController> car;
};

}  // namespace dentwell
