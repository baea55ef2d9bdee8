#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

enum class NavMeshPathStatus {
    PathComplete,
    PathPartial,  // it ends as near to the destination as can be reached
    PathInvalid,
};

struct NavMeshPath {
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

/// Plans a way over the scene's `NavMeshSurface` and moves its object along it. Moving the object from outside makes
/// it plan again from there, so with a speed of 0 it is a path finder that somebody else carries.
class NavMeshAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    float speed = 3.5f;        // m/s
    float acceleration = 8;    // m/s²
    float angularSpeed = 120;  // degrees a second
    float stoppingDistance = 0;
    float baseOffset = 0;  // the object's height above the mesh
    bool isStopped = false;

    /// Puts the object on the mesh near that point, and drops the path. False when there is no mesh near.
    bool Warp(Vec3 position);
    /// Plans at once. False, and an invalid path, when either end is far from the mesh.
    bool SetDestination(Vec3 target);
    void ResetPath();

    bool HasPath() const { return !path.corners.empty(); }
    /// Its first corner is where the agent stands.
    const NavMeshPath& Path() const { return path; }
    NavMeshPathStatus PathStatus() const { return path.status; }
    float RemainingDistance() const;

private:
    void Update() override;
    void Advance(float distance);

    NavMeshPath path;
    Vec3 destination;
    Vec3 lastPosition;
    float currentSpeed = 0;
};

}  // namespace dentwell
