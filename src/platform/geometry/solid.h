#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Material;
class Mesh;
class MeshRenderer;

enum class SolidCollider { None, Mesh, Convex, Box };

/// Gives its object a renderer and a collider from one mesh, as the file is loaded.
class Solid : public Component {
public:
    /// Without one it is only its `colliderMesh`, drawn by nothing, such as a shape on a layer for the camera alone.
    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;
    Asset<Mesh> farMesh;
    float farDistance = 90;
    float cullDistance = 0;
    bool castShadows = true;
    /// It never moves. Ignored at or below a body.
    bool isStatic = true;

    SolidCollider collider = SolidCollider::Mesh;
    Asset<Mesh> colliderMesh;  // a simpler shape to collide with

    void Describe(Fields& fields) override;

    /// Makes `renderer` look like this.
    void Dress(MeshRenderer& renderer) const;
    /// What it collides with, as triangles; empty when nothing.
    Asset<Mesh> CollisionMesh() const;

private:
    void OnLoaded() override;
    void AddCollider();

    Asset<Material> onlyMaterial;
};

/// An empty object below `owner` and on its layer, to hold something that `owner` generated.
GameObject& AddGeneratedChild(const Entity& owner, std::string name);
void AddMeshCollider(GameObject& object, Asset<Mesh> mesh, bool convex = false);

}  // namespace dentwell
