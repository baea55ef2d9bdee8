#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace dentwell {

enum class LightType { Directional, Point, Spot };

/// Shines along its object's forward axis. The brightest directional light is the sun, and only it casts shadows.
/// Of the others, each surface takes the few nearest to the camera that reach it.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.95f, 0.85f};
    float intensity = 1;
    float range = 10;          // metres
    float spotAngle = 60;      // degrees, the whole cone
    float shadowStrength = 1;  // 0 casts none

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dentwell
