#pragma once

#include <memory>

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace dentwell {

/// The ground that agents plan on: what the fixed, solid colliders inside a box leave free. It is built when an agent
/// first asks, and does not follow later changes.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Of the enabled surfaces, the one whose box is nearest; null when there is none.
    static const NavMesh* MeshNear(Vec3 point);

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds Region() const;

    Vec3 center;
    Vec3 size{300, 60, 300};  // along the world's axes
    // What only stands in the chase view's way, on the layer that meets nothing, is no ground and no wall.
    LayerMask layers = Physics::kDefaultRaycastLayers;
    NavMesh::Traveller traveller;
    std::unique_ptr<NavMesh> mesh;
};

}  // namespace dentwell
