#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/scene/layers.h"

namespace dentwell {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
    /// Empty for a part of the fixed world.
    Ref<Rigidbody> rigidbody;
};

enum class Triggers { Ignore, Include };

/// Questions to the simulated world. They see every change made so far, and bodies at their true poses.
/// Gravity and the layer matrix are authored in content/physics.yaml.
namespace Physics {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Every layer but IgnoreRaycast.
inline constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Of({2});

/// The nearest hit. A ray passes through a collider that it starts inside, and through the back of a triangle.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                                  LayerMask layers = kDefaultRaycastLayers, Triggers triggers = Triggers::Ignore);
/// The same for a ball, for instance to keep a camera out of walls.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers = kDefaultRaycastLayers, Triggers triggers = Triggers::Ignore);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Ignore);

/// The surfaces of the fixed, solid colliders near a region, three corners a triangle. Round ones count as boxes.
std::vector<Vec3> FixedTriangles(const Bounds& region, LayerMask layers);

}  // namespace Physics
}  // namespace dentwell
