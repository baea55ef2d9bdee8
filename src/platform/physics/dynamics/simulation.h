#pragma once

#include <unordered_map>

#include "platform/core/run_state.h"
#include "platform/physics/dynamics/body.h"
#include "platform/physics/dynamics/contacts.h"
#include "platform/physics/dynamics/solver.h"
#include "platform/physics/dynamics/triggers.h"
#include "platform/physics/physics_settings.h"

namespace dentwell::physics {

struct Link;

/// The simulated world. Components only note what has changed; `Sync` catches up before anything is asked or stepped.
/// simulation.cpp keeps it in line with the scene, and simulation_step.cpp advances it.
class Simulation {
public:
    static Simulation& Get() { return RunState<Simulation>(); }
    static Simulation& Synced();

    const PhysicsSettings settings = PhysicsSettings::Load();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Add(Wheel& wheel);
    void Remove(Wheel& wheel);
    void Add(Link& link);
    void Remove(Link& link);
    void MarkStale(Body& body);
    void MarkStale(Fixture& fixture);
    /// Only the body's pose is stale: its fixtures still weigh what they did.
    void MarkMoved(Body& body);
    /// Something that may hold bodies or wheels has a new parent.
    void MarkTreeChanged() { treeChanged = true; }
    void NoteMoved(Body& body, const Transform& written);
    bool IsMovingTransforms() const { return writing != Writing::Nothing; }
    void Sync();
    void Teleport(Body& body, const Pose& pose);

    Body* BodyOn(const Transform& transform) const;
    /// On the object or above it.
    Body* NearestBody(const Transform* transform) const;
    /// Both are in order of id, and hold until the next search.
    std::span<Fixture* const> FixturesWithin(const Bounds& region);
    std::span<Fixture* const> FixturesAlong(Vec3 from, Vec3 to);

    void Step();
    void ShowInterpolatedPoses();
    void ShowTruePoses();

    // For the parts of a step.
    /// Wakes the body and takes it into this step, unless it is in already.
    void Enlist(Body& body);
    /// Finds all that the body can reach by going so far.
    void FindNeighbours(Body& body, Vec3 travel, Vec3 turn);
    /// It grows as bodies are enlisted.
    const std::vector<Body*>& Stepping() const { return stepping; }

private:
    enum class Writing { Nothing, StepResults, DrawnPoses };

    struct WatchedMesh {
        std::uint64_t version = 0;
        std::vector<Fixture*> users;
    };

    void RelinkTree();
    void Refresh(Body& body);
    /// What the stale fixtures' shapes will search, built ahead and side by side; held until they are made.
    std::vector<std::shared_ptr<const TriangleSet>> PrepareTriangles() const;
    void Refresh(Fixture& fixture);
    void Reshape(Fixture& fixture, Vec3 scale, bool solidVolume);
    void FollowTransform(Body& body, const Pose& written);
    void Unlist(Fixture& fixture);
    void WatchMesh(Fixture& fixture);
    void UnwatchMesh(Fixture& fixture);
    void NoteChangedMeshes();
    void WakeAround(const Bounds& region);
    void ShowPoses(Writing purpose, float fraction);

    void BeginStep();
    void Survey(Body& body);
    void MoveBodies();
    void LetIslandsSleep();
    void BreakJoints();

    BoxTree fixedTree;
    BoxTree movingTree;
    std::vector<Body*> bodies;  // parents before children
    std::unordered_map<const Transform*, Body*> bodyOn;
    std::vector<Wheel*> wheels;
    std::vector<Link*> links;
    std::vector<const Link*> pivots;  // that hold a pivot in this step
    std::unordered_map<const Mesh*, WatchedMesh> meshes;
    std::vector<Body*> staleBodies;
    std::vector<Fixture*> staleFixtures;
    bool treeChanged = false;
    Writing writing = Writing::Nothing;
    bool interpolated = false;
    std::uint64_t lastId = 0;

    std::vector<Body*> stepping;
    std::vector<Fixture*> found;
    std::vector<std::size_t> triangleCounts;
    std::vector<int> islands;
    Contacts contacts;
    TriggerOverlaps triggers;
    Solver solver;
};

/// The pose of `transform` in the space of the body above it, whatever pose the body is drawn at.
Pose PoseOnBody(const Transform& transform, const Body& body);

}  // namespace dentwell::physics
