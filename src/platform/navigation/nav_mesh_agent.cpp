/*
 * Moves an object along a path from the nearest surface's mesh, braking towards the end and
 * turning as it goes. SetDestination plans, and Update works out the stride for a frame, which
 * Advance spends on the path. Both planning and Advance record the position, so that Update can
 * tell an outside move from the agent's own.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

const Registered<NavMeshAgent> kType;

constexpr float kPushedAside = 0.01f;  // m

std::optional<Vec3> OnMesh(Vec3 point) {
    const NavMesh* mesh = NavMeshSurface::MeshNear(point);
    return mesh ? mesh->Nearest(point) : std::nullopt;
}

}  // namespace

void NavMeshAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("baseOffset", baseOffset);
}

bool NavMeshAgent::Warp(Vec3 position) {
    const std::optional<Vec3> ground = OnMesh(position);
    // Failing before the reset leaves the path and position as they were.
    if (!ground) return false;
    ResetPath();
    transform().SetPosition(*ground + kUp * baseOffset);
    return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    destination = target;
    lastPosition = transform().Position();
    const NavMesh* mesh = NavMeshSurface::MeshNear(lastPosition);
    // The mesh lies baseOffset below the object. If planning fails the path is empty, so Update
    // does not try again.
    path = mesh ? mesh->FindPath(lastPosition - kUp * baseOffset, target) : NavMeshPath();
    return HasPath();
}

void NavMeshAgent::ResetPath() {
    path = {};
    currentSpeed = 0;
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) distance += Distance(path.corners[i - 1], path.corners[i]);
    return distance;
}

void NavMeshAgent::Update() {
    if (HasPath() && Distance(transform().Position(), lastPosition) > kPushedAside) SetDestination(destination);
    const float room = isStopped ? 0 : std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // This is the highest speed from which the agent can still brake in the room left: at 8 m/s²,
    // 1 m allows 4 m/s. Stopping sets room to 0, which ends the motion at once but keeps the path.
    const float stoppable = std::sqrt(2 * acceleration * room);
    currentSpeed = std::min({currentSpeed + acceleration * Time::Delta(), speed, stoppable});
    const float stride = std::min(currentSpeed * Time::Delta(), room);
    // A positive stride implies a remaining distance, hence the two corners that Advance reads.
    if (stride > 0) Advance(stride);
}

void NavMeshAgent::Advance(float distance) {
    std::vector<Vec3>& corners = path.corners;
    // Taken before the loop, which may leave a single corner.
    const Vec3 heading = ProjectOnPlane(corners[1] - corners[0], kUp);
    // One stride can pass several corners: with gaps of 0.1 and 2 m, a stride of 0.15 ends 0.05 m
    // into the second.
    while (corners.size() > 1 && distance >= Distance(corners[0], corners[1])) {
        distance -= Distance(corners[0], corners[1]);
        corners.erase(corners.begin());
    }
    if (corners.size() > 1) corners[0] = MoveTowards(corners[0], corners[1], distance);
    // Corners mark only the turns, so between two of them the ground may rise and fall.
    if (const std::optional<Vec3> ground = OnMesh(corners[0])) corners[0].y = ground->y;

    const Quat rotation = RotateTowards(transform().Rotation(), LookRotation(heading), angularSpeed * Time::Delta());
    transform().SetWorldPose({corners[0] + kUp * baseOffset, rotation});
    lastPosition = transform().Position();
}

}  // namespace dentwell
