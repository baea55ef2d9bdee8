#include <numeric>

#include "platform/core/clock.h"
#include "platform/core/hook.h"
#include "platform/physics/dynamics/link.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/dynamics/sweeps.h"
#include "platform/physics/dynamics/wheel.h"

namespace dentwell::physics {
namespace {

constexpr float kStep = Time::kFixedStep;
/// Enough for what the wheels and the contacts usually add to a body's way, so that one search serves the whole step.
constexpr float kReachMargin = 0.15f;  // m
/// Around the reach, of the fixed meshes' triangles that a body keeps: a car at speed gathers anew every few steps.
constexpr float kGatherMargin = 1.5f;  // m
/// Beyond the rounding of where the reach lies in what was gathered.
constexpr float kGatherSlack = 0.01f;  // m

/// The triangles of a fixture in the body's reach, in the order in which the fixture gives them. Those of a fixed
/// mesh come from a larger region gathered before, which holds all of the reach's, and whose order they keep.
void GatherNear(Body& body, const Fixture& fixture) {
    if (!fixture.shape.triangles || !Overlap(body.reach, fixture.bounds)) return;
    if (fixture.body) return fixture.GatherTriangles(body.reach, body.triangles);
    auto kept = std::ranges::find(body.gathered, &fixture, &Body::Gathered::fixture);
    if (kept == body.gathered.end()) kept = body.gathered.insert(kept, {.fixture = &fixture});
    kept->used = true;
    if (kept->placing != fixture.placing || !Encloses(kept->region, Grown(body.reach, kGatherSlack))) {
        kept->placing = fixture.placing;
        kept->region = Grown(body.reach, kGatherMargin);
        kept->triangles.clear();
        fixture.GatherTriangles(kept->region, kept->triangles);
    }
    for (const Triangle& triangle : kept->triangles) {
        if (Overlap(triangle.bounds, body.reach)) body.triangles.push_back(triangle);
    }
}
constexpr float kStillSpeed = 0.05f;  // m/s, of any corner
constexpr float kTimeToSleep = 0.5f;  // s
constexpr int kPivotPasses = 6;
constexpr int kBeforeOtherHooks = -1000;

void ApplyForces(Body& body, Vec3 gravity) {
    if (body.useGravity) body.velocity += gravity * kStep;
    body.velocity += body.force * body.InverseMass() * kStep;
    body.angularVelocity += body.inverseInertia * body.torque * kStep;
    body.velocity *= Clamp01(1 - body.drag * kStep);
    body.angularVelocity *= Clamp01(1 - body.angularDrag * kStep);
    body.LimitVelocity(body.maxAngularVelocity);
}

/// Capping the spin that the solver gave a limb would pull its joints open, and closing them again feeds the spin.
/// So a limb is slowed only before the solver. A car is no limb for having a door hang on it.
float FastestSolvedSpin(const Body& body) {
    const bool limb = std::ranges::any_of(body.joined, [&](const Body* other) { return other->Sways(body); });
    return limb ? std::numeric_limits<float>::max() : body.maxAngularVelocity;
}

void AimAtTarget(Body& body) {
    if (body.target) {
        body.travel = body.target->ToWorld(body.localCenter) - body.center;
        body.turn = TurnBetween(body.pose.rotation, body.target->rotation);
    } else if (body.Rides()) {
        return;
    }
    body.velocity = body.startVelocity = body.travel / kStep;
    body.angularVelocity = body.startAngularVelocity = body.turn / kStep;
}

Bounds PathOf(const Bounds& box, const Body& body, Vec3 travel, Vec3 turn) {
    return Grown(Swept(box, travel), kContactGap + Length(turn) * body.size);
}

Bounds ExtentOf(const Body& body) {
    Bounds box{body.center, {}};
    for (const Fixture* fixture : body.fixtures) box = Merged(box, fixture->bounds);
    for (const Wheel* wheel : body.wheels) box = Merged(box, wheel->reach);
    return box;
}

bool IsStill(const Body& body) {
    return body.wheels.empty() && Length(body.velocity) + Length(body.angularVelocity) * body.size < kStillSpeed;
}

const Hook kTruePoses{Phase::BeforeFixedUpdate, "true poses", [] { Simulation::Get().ShowTruePoses(); },
                      kBeforeOtherHooks};
const Hook kStepHook{Phase::Physics, "physics", [] { Simulation::Get().Step(); }};
const Hook kDrawnPoses{Phase::BeforeUpdate, "drawn poses", [] { Simulation::Get().ShowInterpolatedPoses(); },
                       kBeforeOtherHooks};

}  // namespace

void Simulation::Step() {
    NoteChangedMeshes();
    ShowTruePoses();
    fixedTree.Resettle();
    movingTree.Resettle();
    BeginStep();
    for (std::size_t i = 0; i < stepping.size(); ++i) Survey(*stepping[i]);
    contacts.EndSearch();
    RollAllWheels(*this);
    solver.Solve(stepping, contacts, links);
    MoveBodies();
    triggers.Find(stepping, settings);
    contacts.QueueMessages();
    LetIslandsSleep();
    for (Body* body : stepping) body->stepping = body->surveyed = body->pressed = false;
    stepping.clear();
    ShowPoses(Writing::StepResults, 1);
    Sync();

    // From here on the game's handlers run, and may change anything.
    BreakJoints();
    triggers.Deliver();
    contacts.Deliver();
}

void Simulation::BeginStep() {
    contacts.BeginSearch();
    for (Body* body : bodies) {
        body->joined.clear();
        body->ignored.clear();
    }
    for (Link* link : links) link->Prepare();
    for (Body* body : bodies) {
        if (body->awake) Enlist(*body);
    }
}

void Simulation::Enlist(Body& body) {
    if (body.stepping) return;
    if (!body.awake) body.Wake();
    body.stepping = true;
    body.slot = static_cast<int>(stepping.size());
    stepping.push_back(&body);
    body.previousPose = body.pose;
    body.startVelocity = body.velocity;
    body.startAngularVelocity = body.angularVelocity;
    body.travel = body.turn = {};
    body.neighbours.clear();
    body.reach = {body.center, Vec3(-1)};
    if (body.kinematic) {
        AimAtTarget(body);
    } else {
        ApplyForces(body, settings.gravity);
    }
    body.force = body.torque = {};
    for (Wheel* wheel : body.wheels) wheel->Mount();
    body.extent = ExtentOf(body);
    for (Fixture* fixture : body.fixtures) {
        movingTree.Cover(fixture->leaf,
                         PathOf(fixture->bounds, body, body.velocity * kStep, body.angularVelocity * kStep));
    }
}

void Simulation::FindNeighbours(Body& body, Vec3 travel, Vec3 turn) {
    const Bounds path = PathOf(body.extent, body, travel, turn);
    if (Encloses(body.reach, path)) return;
    body.reach = Grown(path, kReachMargin);
    LayerMask layers;
    for (const Fixture* fixture : body.fixtures) layers = layers | settings.collidesWith[fixture->Layer()];
    for (const Wheel* wheel : body.wheels) layers = layers | settings.collidesWith[wheel->Layer()];

    body.neighbours.clear();
    body.triangles.clear();
    triangleCounts.clear();
    for (Body::Gathered& kept : body.gathered) kept.used = false;
    for (Fixture* fixture : FixturesWithin(body.reach)) {
        if (!layers.Contains(fixture->Layer()) || !body.Meets(fixture->body)) continue;
        const std::size_t before = body.triangles.size();
        if (!body.kinematic) GatherNear(body, *fixture);
        body.neighbours.push_back({fixture});
        triangleCounts.push_back(body.triangles.size() - before);
    }
    std::erase_if(body.gathered, [](const Body::Gathered& kept) { return !kept.used; });
    std::span<const Triangle> rest = body.triangles;
    for (std::size_t i = 0; i < body.neighbours.size(); ++i) {
        body.neighbours[i].triangles = rest.first(triangleCounts[i]);
        rest = rest.subspan(triangleCounts[i]);
    }
}

void Simulation::Survey(Body& body) {
    FindNeighbours(body, body.velocity * kStep, body.angularVelocity * kStep);
    if (body.kinematic && body.velocity == Vec3() && body.angularVelocity == Vec3()) return;
    for (Body* other : body.joined) {
        if (!other->kinematic) Enlist(*other);
    }
    if (!body.kinematic) return contacts.Find(body, *this);
    // Its contacts are found from the other side, which has to be awake for that.
    for (const Neighbour& neighbour : body.neighbours) {
        Body* other = neighbour.fixture->body;
        if (!IsDynamic(other) || neighbour.fixture->isTrigger) continue;
        Enlist(*other);
        other->Wake();
    }
}

void Simulation::MoveBodies() {
    for (Body* body : stepping) {
        if (body->kinematic) continue;
        body->LimitVelocity(FastestSolvedSpin(*body));
        body->travel += body->velocity * kStep;
        body->turn += body->angularVelocity * kStep;
        if (!body->wheels.empty()) FollowWheels(*body);
    }
    pivots.clear();
    std::ranges::copy_if(links, std::back_inserter(pivots), &Link::HoldsPivot);
    for (int pass = 0; pass < kPivotPasses; ++pass) {
        for (const Link* link : pivots) link->ClosePivot();
    }
    StopShortOfObstacles(*this);
    for (Body* body : stepping) {
        if (body->kinematic && !body->target) continue;
        body->Place(body->kinematic ? *body->target : body->Destination());
        body->showsTruePose = false;
    }
}

void Simulation::LetIslandsSleep() {
    islands.resize(stepping.size());
    std::iota(islands.begin(), islands.end(), 0);
    const auto root = [this](int slot) {
        while (islands[slot] != slot) slot = islands[slot] = islands[islands[slot]];
        return slot;
    };
    // An island's root is its most restless body, and all of it sleeps when that one does.
    const auto join = [&](const Body* a, const Body* b) {
        if (!IsDynamic(a) || !IsDynamic(b) || !a->stepping || !b->stepping) return;
        int first = root(a->slot), second = root(b->slot);
        if (stepping[second]->stillTime < stepping[first]->stillTime) std::swap(first, second);
        islands[second] = first;
    };
    for (Body* body : stepping) body->stillTime = IsStill(*body) ? body->stillTime + kStep : 0;
    for (const Contact& contact : contacts.Current()) join(contact.first->body, contact.second->body);
    for (const Link* link : links) join(link->body, link->other);

    for (Body* body : stepping) {
        const bool rests = body->kinematic ? !body->target : stepping[root(body->slot)]->stillTime >= kTimeToSleep;
        body->target.reset();
        if (!rests) continue;
        body->awake = false;
        body->velocity = body->angularVelocity = {};
        body->previousPose = body->pose;
    }
}

void Simulation::BreakJoints() {
    std::vector<std::pair<Ref<Joint>, float>> snapped;
    for (Link* link : links) {
        if (link->force <= link->joint.breakForce && link->torque <= link->joint.breakTorque) continue;
        if (!std::exchange(link->broken, true)) snapped.emplace_back(link->joint, link->force);
    }
    for (const auto& [joint, force] : snapped) {
        if (joint) joint->gameObject().Send(&Component::OnJointBreak, force);
        DestroyNow(joint);
    }
}

}  // namespace dentwell::physics
