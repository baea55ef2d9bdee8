#pragma once

#include "platform/navigation/nav_mesh_agent.h"

namespace dentwell::Vorn {

/// A pursuer's path finder: plans again only when the target has moved, and at most so often.
class EnemyTargetNavMeshAgent : public Component {
public:
    void Describe(Fields& fields) override;

    const NavMeshPath& Path() const { return agent->Path(); }
    bool TimeToUpdatePath(Vec3 target) const;
    bool HasInvalidPath() const;
    /// Null when no way can be planned.
    const NavMeshPath* UpdatePath(Vec3 target);

private:
    void Update() override;

    Ref<NavMeshAgent> agent;
    float repathRate = 0.5f;        // seconds
    float targetMoveThreshold = 1;  // square metres
    float timeAfterRepath = 0;
    Vec3 lastTargetPosition;
};

}  // namespace dentwell::Vorn
