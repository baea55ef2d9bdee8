/*
 * Holds gravity and, for each layer, the mask of layers it collides with, which `Load` fills
 * symmetrically.
 */
#pragma once

#include <array>

#include "platform/core/maths.h"
#include "platform/scene/layers.h"

namespace dentwell {

/// content/physics.yaml.
struct PhysicsSettings {
    static PhysicsSettings Load();

    Vec3 gravity;
    std::array<LayerMask, kLayerCount> collidesWith;

    bool Collide(int first, int second) const { return collidesWith[first].Contains(second); }
};

}  // namespace dentwell
