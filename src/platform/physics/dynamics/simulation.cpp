/*
 * Keeps the simulated world and the scene's transforms in line with each other, in both
 * directions. Adding, removing or moving something mostly just puts it on a stale list, and Sync
 * works the lists off in a fixed order: the tree of bodies, the bodies' poses, the fixtures, and
 * last the bodies' weights. The other way, ShowPoses writes simulated poses into the transforms,
 * with `writing` set so that NoteMoved can tell these writes from the game's. Searches and wakes
 * share the buffer `found`, so a search's result ends with the next of either.
 */
#include "platform/physics/dynamics/simulation.h"

#include "platform/core/clock.h"
#include "platform/geometry/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/dynamics/link.h"
#include "platform/physics/dynamics/wheel.h"

namespace dentwell::physics {
namespace {

/// A kinematic body whose transform is written within this of where it was travels there; farther, it teleports.
constexpr float kLongestGlide = 1.5f;  // m
constexpr float kWidestGlide = 0.5f;   // radians
constexpr float kWakeMargin = 0.1f;    // m

// A transform gives back what was written only to within the rounding of its parents.
bool Same(Vec3 a, Vec3 b) { return Largest(glm::abs(a - b)) <= 1e-5f + 4e-7f * Largest(glm::abs(a)); }
bool Same(Quat a, Quat b) {
    // A turn that is plainly wider than the tolerance needs no arctangent to tell: the half sine is its axis's length.
    const Quat change = b * Inverse(a);
    // A turn of 0.001 radians has a half sine of 0.0005, which is over 0.0001, so it ends here;
    // finer turns go on to the exact test.
    if (SqrLength(Vec3(change.x, change.y, change.z)) > Square(1e-4f)) return false;
    return SqrLength(TurnBetween(a, b)) < Square(1e-5f);
}

void SortById(std::vector<Fixture*>& fixtures) { std::ranges::sort(fixtures, {}, &Fixture::id); }

}  // namespace

// Climbs from the transform to the body, taking in each step's scale for the position alone. A
// child at x = 1 under an unturned parent at x = 3 with scale 2 comes to 1, then to 3 + 2 * 1 = 5
// on an unscaled body.
Pose PoseOnBody(const Transform& transform, const Body& body) {
    const Transform* const top = &body.owner.transform();
    Pose pose;
    for (const Transform* step = &transform; step && step != top; step = step->Parent().Get()) {
        pose = Compose(step->LocalPose(), {pose.position * step->LocalScale(), pose.rotation});
    }
    return {pose.position * body.shownScale, pose.rotation};
}

Simulation& Simulation::Synced() {
    Simulation& simulation = Get();
    simulation.Sync();
    return simulation;
}

void Simulation::Add(Body& body) {
    Transform& transform = body.owner.transform();
    body.id = ++lastId;
    body.shown = transform.WorldPose();
    body.shownScale = transform.WorldScale();
    body.showsTruePose = false;
    Pose pose = body.shown;
    // The transform was placed relative to a drawn carrier, so the offset is carried over to the
    // true one: with the carrier drawn at 9.8 but truly at 10, a body read at 10.8 starts at 11. A
    // stale carrier may have been written since, so its `shown` does not serve for this.
    if (const Body* above = NearestBody(transform.Parent().Get()); above && interpolated && !above->stale) {
        pose = Compose(above->pose, Relative(above->shown, pose));
    }
    body.Teleport(pose);
    bodies.push_back(&body);
    bodyOn[&transform] = &body;
    transform.Watch(body);
    treeChanged = true;
    MarkStale(body);
}

void Simulation::Remove(Body& body) {
    // Unlist takes the fixture out of this list, which ends the loop. The mark lets the next Sync
    // give the fixture the next body above, or none.
    while (!body.fixtures.empty()) {
        Fixture& fixture = *body.fixtures.back();
        Unlist(fixture);
        MarkStale(fixture);
    }
    for (Wheel* wheel : body.wheels) wheel->body = nullptr;
    body.wheels.clear();
    body.owner.transform().Unwatch(body);
    bodyOn.erase(&body.owner.transform());
    std::erase(bodies, &body);
    // Must follow the loop, since Unlist marks the body stale again.
    std::erase(staleBodies, &body);
    body.id = 0;
    body.stale = false;
    body.carrier = nullptr;
    treeChanged = true;
}

void Simulation::Add(Fixture& fixture) {
    fixture.id = ++lastId;
    fixture.object = &fixture.collider.gameObject();
    fixture.collider.transform().Watch(fixture);
    // Nobody has watched its mesh in the meantime.
    if (fixture.shape.source) fixture.shapeStale = true;
    WatchMesh(fixture);
    MarkStale(fixture);
}

void Simulation::Remove(Fixture& fixture) {
    Unlist(fixture);
    UnwatchMesh(fixture);
    contacts.Forget(fixture);
    triggers.Forget(fixture);
    fixture.collider.transform().Unwatch(fixture);
    if (fixture.stale) std::erase(staleFixtures, &fixture);
    // Cleared after the contacts and triggers have dropped their pairs, because pairs are ordered
    // by the ids of their fixtures.
    fixture.id = 0;
    fixture.stale = false;
}

void Simulation::Add(Wheel& wheel) {
    wheels.push_back(&wheel);
    treeChanged = true;
}

void Simulation::Remove(Wheel& wheel) {
    std::erase(wheels, &wheel);
    if (wheel.body) std::erase(wheel.body->wheels, &wheel);
    wheel.body = nullptr;
}

void Simulation::Add(Link& link) {
    link.TakeRestPose();
    links.push_back(&link);
}

// Both ends are woken, or a sleeping body that the link held up would stay hanging in place.
void Simulation::Remove(Link& link) {
    std::erase(links, &link);
    if (Body* body = BodyOn(link.joint.transform())) body->Wake();
    if (!link.joint.connectedBody) return;
    if (Body* other = BodyOn(link.joint.connectedBody->transform())) other->Wake();
}

void Simulation::MarkStale(Body& body) {
    // Cleared even when the body is on the list already, so that a body noted first as moved is
    // still weighed anew by Sync.
    body.weighed = false;
    MarkMoved(body);
}

void Simulation::MarkMoved(Body& body) {
    if (body.id != 0 && !std::exchange(body.stale, true)) staleBodies.push_back(&body);
}

void Simulation::MarkStale(Fixture& fixture) {
    if (fixture.id != 0 && !std::exchange(fixture.stale, true)) staleFixtures.push_back(&fixture);
}

void Simulation::NoteMoved(Body& body, const Transform& written) {
    if (writing == Writing::Nothing) return MarkStale(body);
    if (&written == &body.owner.transform()) return;
    // A body above has dragged this one's transform along. A kinematic body goes with it; any other is put back.
    if (!body.kinematic) {
        // ShowPoses goes from parents to children, so it reaches this body later in the same pass
        // and writes its own pose over the dragged one.
        body.showsTruePose = false;
    } else if (writing == Writing::StepResults) {
        MarkMoved(body);
    }
}

Body* Simulation::BodyOn(const Transform& transform) const {
    const auto entry = bodyOn.find(&transform);
    return entry == bodyOn.end() ? nullptr : entry->second;
}

Body* Simulation::NearestBody(const Transform* transform) const {
    for (; transform; transform = transform->Parent().Get()) {
        if (Body* body = BodyOn(*transform)) return body;
    }
    return nullptr;
}

void Simulation::Sync() {
    if (std::exchange(treeChanged, false)) RelinkTree();
    if (staleBodies.empty() && staleFixtures.empty()) return;
    for (Body* body : staleBodies) Refresh(*body);
    SortById(staleFixtures);
    // Nothing reads this, but it has to live until the loop below is done, or the sets built ahead
    // could be freed before a shape takes them up.
    const auto prepared = PrepareTriangles();
    for (Fixture* fixture : staleFixtures) Guarded(fixture->collider, [&] { Refresh(*fixture); });
    staleFixtures.clear();
    // This list may have grown in the meantime: Refresh marks a body that gains or loses a
    // fixture.
    for (Body* body : staleBodies) {
        // A carried part that only followed its carrier was placed there already.
        if (body->weighed) {
            body->Measure();
        } else {
            body->Weigh();
        }
        body->stale = false;
    }
    staleBodies.clear();
    fixedTree.Balance();
    movingTree.Balance();
}

void Simulation::RelinkTree() {
    for (Body* body : bodies) {
        const Transform* parent = body->owner.transform().Parent().Get();
        body->carrier = NearestBody(parent);
        for (body->depth = 0; parent; parent = parent->Parent().Get()) ++body->depth;
        body->wheels.clear();
    }
    // Depth counts all transforms above, so a carrier sorts before what it carries: one at the
    // root has depth 0, a body two levels below it has 2. ShowPoses depends on this order.
    std::ranges::sort(bodies, {}, [](const Body* body) { return std::pair(body->depth, body->id); });
    for (Wheel* wheel : wheels) {
        wheel->body = NearestBody(&wheel->collider.transform());
        if (!wheel->body) continue;
        wheel->body->wheels.push_back(wheel);
        wheel->body->Wake();
    }
}

void Simulation::Refresh(Body& body) {
    const Transform& transform = body.owner.transform();
    const Pose now = transform.WorldPose();
    body.shownScale = transform.WorldScale();
    const bool moved = !Same(now.position, body.shown.position), turned = !Same(now.rotation, body.shown.rotation);
    if (!moved && !turned) return;
    // What was not written still holds a drawn value, which must not replace the true one.
    const Pose kept = body.target.value_or(body.pose);
    body.shown = now;
    // A body drawn at x = 9.8 but truly at 10 that the game only turns gets the new rotation and
    // stays at 10.
    FollowTransform(body, {moved ? now.position : kept.position, turned ? now.rotation : kept.rotation});
}

namespace {

/// Whether nothing that the rider could meet, moving or sensing, was within its carrier's reach in the last step.
bool Alone(const Body& rider, const PhysicsSettings& settings) {
    LayerMask layers;
    for (const Fixture* fixture : rider.fixtures) layers = layers | settings.collidesWith[fixture->Layer()];
    return std::ranges::none_of(rider.carrier->neighbours, [&](const Neighbour& neighbour) {
        const Fixture& fixture = *neighbour.fixture;
        // A solid fixture without a body, such as the ground, is no company, or a rider near it
        // could not sleep.
        return layers.Contains(fixture.Layer()) && (fixture.isTrigger || fixture.body);
    });
}

}  // namespace

void Simulation::FollowTransform(Body& body, const Pose& written) {
    if (body.Rides()) {
        // A rider that nothing woke, such as a seated dummy, stays asleep while nothing it could meet is near: it is
        // only put where its carrier took it, and costs no search, no step and no joint until it is let go or company
        // comes. One that is a trigger, or is in one, keeps stepping to find what it enters and leaves.
        const bool sleeps = !body.awake && Alone(body, settings) && !triggers.Holds(body) &&
                            std::ranges::none_of(body.fixtures, &Fixture::isTrigger);
        // The body's own Teleport is used here: the simulation's would wake the surroundings
        // whenever the carrier moves.
        body.Teleport(written);
        body.awake = !sleeps;
        body.velocity = body.carrier->VelocityAt(body.center);
        body.angularVelocity = body.carrier->angularVelocity;
        body.followsTransform = true;
        return;
    }
    const bool glides = body.kinematic && Distance(written.position, body.pose.position) < kLongestGlide &&
                        Length(TurnBetween(body.pose.rotation, written.rotation)) < kWidestGlide;
    if (!glides) return Teleport(body, written);
    body.target = written;
    // ShowPoses leaves a kinematic body with this flag alone, as its transform already holds what
    // the game wrote for drawing, or moves with its carrier. One without a carrier that is written
    // within the fixed step can be blended like other bodies.
    body.followsTransform = body.carrier || !Time::InFixedStep();
    body.Wake();
}

// Wakes the sleepers at both places: those that leaned on the body at the old one, and those it
// now touches at the new.
void Simulation::Teleport(Body& body, const Pose& pose) {
    for (const Fixture* fixture : body.fixtures) WakeAround(fixture->bounds);
    body.Teleport(pose);
    body.showsTruePose = false;
    for (const Fixture* fixture : body.fixtures) WakeAround(fixture->bounds);
}

std::vector<std::shared_ptr<const TriangleSet>> Simulation::PrepareTriangles() const {
    std::vector<Asset<Mesh>> meshes;
    for (const Fixture* fixture : staleFixtures) {
        const bool solidVolume = fixture->isTrigger || IsDynamic(NearestBody(&fixture->collider.transform()));
        if (Asset<Mesh> mesh = fixture->collider.SearchedMesh(solidVolume)) meshes.push_back(std::move(mesh));
    }
    return Shape::PrepareTriangles(meshes);
}

void Simulation::Refresh(Fixture& fixture) {
    // Taken down before the work, because Sync empties the list afterwards, and a flag left up by
    // a failure would keep the fixture from being listed again.
    fixture.stale = false;
    const Transform& transform = fixture.collider.transform();
    Body* const body = NearestBody(&transform);
    const Pose local = body ? PoseOnBody(transform, *body) : transform.WorldPose();
    const Vec3 scale = transform.WorldScale();
    const bool solidVolume = fixture.isTrigger || IsDynamic(body);
    const bool reshaped = fixture.shapeStale || !Same(scale, fixture.scale) || solidVolume != fixture.solidVolume;
    // A fixture that moved along with its body has the same local pose and ends here without
    // waking anything. One without a leaf goes on, as it is in no tree yet.
    if (fixture.leaf && !reshaped && body == fixture.body && Same(local.position, fixture.local.position) &&
        Same(local.rotation, fixture.local.rotation)) {
        return;
    }

    Unlist(fixture);
    if (reshaped) Reshape(fixture, scale, solidVolume);
    fixture.body = body;
    fixture.local = local;
    fixture.Place();
    if (fixture.shape.IsEmpty()) {
        fixture.body = nullptr;
        return;
    }
    fixture.tree = body ? &movingTree : &fixedTree;
    WakeAround(fixture.bounds);
    fixture.leaf = fixture.tree->Insert(fixture, fixture.bounds);
    if (!body) return;
    body->fixtures.push_back(&fixture);
    SortById(body->fixtures);
    body->Wake();
    MarkStale(*body);
}

void Simulation::Reshape(Fixture& fixture, Vec3 scale, bool solidVolume) {
    Shape shape = fixture.collider.MakeShape(scale, solidVolume);
    // Finds its entry by the old shape's mesh, so it must run before the shape is replaced, and
    // WatchMesh after.
    UnwatchMesh(fixture);
    fixture.shape = std::move(shape);
    // A new hull may take the place in memory of the one it replaces.
    fixture.planes = {};
    WatchMesh(fixture);
    fixture.scale = scale;
    fixture.solidVolume = solidVolume;
    fixture.shapeStale = false;
}

void Simulation::Unlist(Fixture& fixture) {
    // A leaf means that the fixture is in a tree and, if it has a body, on that body's list.
    if (!fixture.leaf) return;
    fixture.tree->Remove(std::exchange(fixture.leaf, nullptr));
    WakeAround(fixture.bounds);
    if (Body* body = std::exchange(fixture.body, nullptr)) {
        std::erase(body->fixtures, &fixture);
        body->Wake();
        MarkStale(*body);
    }
}

void Simulation::WatchMesh(Fixture& fixture) {
    const Mesh* mesh = fixture.shape.source.Get();
    if (!mesh) return;
    meshes.try_emplace(mesh, WatchedMesh{mesh->Version()}).first->second.users.push_back(&fixture);
}

void Simulation::UnwatchMesh(Fixture& fixture) {
    const auto watched = meshes.find(fixture.shape.source.Get());
    if (watched == meshes.end()) return;
    std::erase(watched->second.users, &fixture);
    if (watched->second.users.empty()) meshes.erase(watched);
}

void Simulation::NoteChangedMeshes() {
    for (auto& [mesh, watched] : meshes) {
        if (std::exchange(watched.version, mesh->Version()) == mesh->Version()) continue;
        for (Fixture* fixture : watched.users) {
            fixture->shapeStale = true;
            MarkStale(*fixture);
        }
    }
}

void Simulation::WakeAround(const Bounds& region) {
    const Bounds near = Grown(region, kWakeMargin);
    found.clear();
    movingTree.Within(near, found);
    for (const Fixture* fixture : found) {
        // All in the moving tree have a body. The tree may hold a wider box, stretched over a
        // step's path, so the fixture's own bounds decide.
        if (Overlap(fixture->bounds, near)) fixture->body->Wake();
    }
}

std::span<Fixture* const> Simulation::FixturesWithin(const Bounds& region) {
    found.clear();
    fixedTree.Within(region, found);
    movingTree.Within(region, found);
    SortById(found);
    return found;
}

std::span<Fixture* const> Simulation::FixturesAlong(Vec3 from, Vec3 to) {
    found.clear();
    fixedTree.Along(from, to, found);
    movingTree.Along(from, to, found);
    SortById(found);
    return found;
}

void Simulation::ShowInterpolatedPoses() {
    // Takes in what the game has written before ShowPoses overwrites it.
    Sync();
    ShowPoses(Writing::DrawnPoses, Time::StepFraction());
    interpolated = true;
}

void Simulation::ShowTruePoses() {
    Sync();
    if (std::exchange(interpolated, false)) ShowPoses(Writing::DrawnPoses, 1);
}

void Simulation::ShowPoses(Writing purpose, float fraction) {
    writing = purpose;
    for (Body* body : bodies) {
        if (body->kinematic && body->followsTransform) continue;
        const bool between = fraction < 1 && body->awake && body->interpolates;
        if (!between && body->showsTruePose) continue;
        const Pose &from = body->previousPose, &to = body->pose;
        body->shown = to;
        if (between)
            body->shown = {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction)};
        body->showsTruePose = !between;
        body->owner.transform().SetWorldPose(body->shown);
        body->shown = body->owner.transform().WorldPose();
    }
    // Left set, this would make NoteMoved treat the game's next writes as the simulation's own.
    writing = Writing::Nothing;
}

}  // namespace dentwell::physics
