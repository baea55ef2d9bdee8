/*
 * Turns an authored layout into a path once, then answers queries about it and builds the objects
 * that show it and collide. Queries run in the road's own space, and `InWorld` or the pose carries
 * their results out to the world. On loading, the mesher takes the path and the style, and asks
 * back through `GroundBelow` how far down supports must reach. Its meshes then go to a generated
 * body and to the deck colliders.
 */
#include "platform/geometry/road/road.h"

#include "platform/geometry/road/road_mesher.h"
#include "platform/geometry/road/road_style.h"
#include "platform/geometry/solid.h"
#include "platform/geometry/terrain.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {

void Road::Describe(Fields& fields) {
    layout.Describe(fields);
    fields.Required("style", style);
    fields.Optional("terrain", terrain);
    fields.Optional("floor", floor);
}

const RoadPath& Road::Path() {
    // The path is built from the layout on first use and kept, so a later change to the layout has
    // no effect on it.
    if (!path) path.emplace(layout);
    return *path;
}

RoadFrame Road::FrameAt(float distance) { return InWorld(Path().FrameAt(distance)); }

RoadFrame Road::NearestTo(Vec3 point) {
    const Vec3 local = transform().WorldPose().ToLocal(point);
    return InWorld(Path().NearestOnMap({local.x, local.z}));
}

std::vector<RouteStep> Road::Route(const RoutePace& pace) {
    std::vector<RouteStep> route = PlanRoute(Path(), pace);
    for (RouteStep& step : route) step.position = transform().WorldPose().ToWorld(step.position);
    return route;
}

RoadFrame Road::InWorld(RoadFrame frame) const {
    const Pose& origin = transform().WorldPose();
    frame.position = origin.ToWorld(frame.position);
    frame.rotation = origin.rotation * frame.rotation;
    return frame;
}

float Road::GroundBelow(Vec3 localPoint) const {
    // The mesher compares this with heights in the road's own space, so the origin's height comes
    // off: a floor at 0 under a road at height 10 gives -10.
    return (terrain ? terrain->HeightAt(transform().TransformPoint(localPoint)) : floor) - transform().Position().y;
}

void Road::OnLoaded() {
    RoadMeshes meshes(Path(), *style, [this](Vec3 point) { return GroundBelow(point); });
    // The order must match the mesher's slots: body, accent, then the surfaces in the order of
    // `IndexOf`. A style without an accent repeats its body material, or the surfaces would all
    // move down a slot.
    std::vector materials{style->material, style->accentMaterial ? style->accentMaterial : style->material};
    for (const auto& [name, surface] : style->surfaces) materials.push_back(surface.material);

    GameObject& body = AddGeneratedChild(*this, "RoadBody");
    meshes.look.FreeSpareRoom();
    body.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.SetMesh(MakeAsset<Mesh>(std::move(meshes.look)));
        renderer.SetMaterials(std::move(materials));
        renderer.isStatic = true;
    });
    AddMeshCollider(body, MakeAsset<Mesh>(std::move(meshes.shell)));
    AddDecks(std::move(meshes.decks));
}

void Road::AddDecks(std::vector<Mesh> decks) {
    for (const auto& [name, surface] : style->surfaces) {
        Mesh& deck = decks[style->IndexOf(name)];
        // A surface that no stretch of this road uses still has its place in `decks`, but is
        // empty.
        if (deck.TriangleCount() == 0) continue;
        GameObject& object = surface.object ? *Instantiate(surface.object, transform()) : gameObject();
        object.SetLayer(gameObject().Layer());
        AddMeshCollider(object, MakeAsset<Mesh>(std::move(deck)));
    }
}

Road& RoadFor(const Entity& user, Ref<Road> named) {
    const Ref<Road> road = named ? named : user.GetComponentInParent<Road>();
    if (!road) throw Error("{} names no road, and is below none", user.Path());
    return *road;
}

const Registered<Road> kTypes;

}  // namespace dentwell
