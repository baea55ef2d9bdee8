/*
 * Gives an object the renderer and collider that content describes for it. `OnLoaded` checks and
 * settles the members first, because `Dress` and `AddCollider` copy from them. `CollisionMesh`
 * decides which shape counts for collisions, and the free functions at the end do small jobs of
 * the same kind for other objects.
 */
#include "platform/geometry/solid.h"

#include "platform/geometry/shapes.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {

void Solid::Describe(Fields& fields) {
    fields.Optional("mesh", mesh);
    fields.Optional("material", onlyMaterial);
    fields.Optional("materials", materials);
    fields.Optional("farMesh", farMesh);
    fields.Optional("farDistance", farDistance);
    fields.Optional("cullDistance", cullDistance);
    fields.Optional("castShadows", castShadows);
    fields.Optional("static", isStatic);
    fields.Optional("collider", collider);
    fields.Optional("colliderMesh", colliderMesh);
}

void Solid::OnLoaded() {
    // A collider mesh can stand in for a missing mesh only if a kind of collider is chosen too;
    // otherwise the solid would be neither seen nor felt.
    if (!mesh && (!colliderMesh || collider == SolidCollider::None))
        throw Error("a solid needs a mesh or a collider mesh");
    if (onlyMaterial) materials = {onlyMaterial};
    // What hangs under a rigidbody moves with it. This must come before `Dress`, which hands the
    // flag to the renderer.
    if (GetComponentInParent<Rigidbody>()) isStatic = false;
    if (mesh) gameObject().AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { Dress(renderer); });
    AddCollider();
}

void Solid::Dress(MeshRenderer& renderer) const {
    renderer.SetMesh(mesh);
    renderer.SetMaterials(materials);
    renderer.farMesh = farMesh;
    renderer.farDistance = farDistance;
    renderer.cullDistance = cullDistance;
    renderer.castShadows = castShadows;
    renderer.isStatic = isStatic;
}

void Solid::AddCollider() {
    if (collider == SolidCollider::Box) {
        // For a box the collision mesh is already the box, so its bounds are those of the shape it
        // was made from.
        const Bounds bounds = CollisionMesh()->LocalBounds();
        gameObject().AddComponent<BoxCollider>([&](BoxCollider& box) {
            box.SetCenter(bounds.center);
            box.SetSize(bounds.Size());
        });
    } else if (collider != SolidCollider::None) {
        AddMeshCollider(gameObject(), CollisionMesh(), collider == SolidCollider::Convex);
    }
}

Asset<Mesh> Solid::CollisionMesh() const {
    if (collider == SolidCollider::None) return {};
    const Asset<Mesh>& shape = colliderMesh ? colliderMesh : mesh;
    if (collider != SolidCollider::Box) return shape;
    MeshBuilder box;
    // `Shapes::Box` is centred on the origin, so it is moved to the shape's own centre: a shape
    // from 0 to 2 in y gets a box from -1 to 1, raised by 1.
    box.Append(Shapes::Box(shape->LocalBounds().Size()), shape->LocalBounds().center);
    return box.BuildAsset();
}

GameObject& AddGeneratedChild(const Entity& owner, std::string name) {
    GameObject& child = *GameObject::Create(std::move(name), owner.transform());
    child.SetLayer(owner.gameObject().Layer());
    return child;
}

void AddMeshCollider(GameObject& object, Asset<Mesh> mesh, bool convex) {
    object.AddComponent<MeshCollider>([&](MeshCollider& collider) {
        collider.SetSharedMesh(std::move(mesh));
        collider.SetConvex(convex);
    });
}

const Registered<Solid> kTypes;

}  // namespace dentwell
