#pragma once

#include "vehicle/drivers/positioning_ai_control.h"

namespace dentwell {
class Rigidbody;
}

namespace dentwell::Vorn {

/// Follows its route sideways: where another driver would brake for a sharp bend, it pulls the hand brake.
class DriftAIControl : public PositioningAIControl {
public:
    const Vorn::DriftAIConfig& DriftAIConfig() const { return drift; }
    /// The point it steers at.
    Vec3 TargetPointResult() const { return targetPointResult; }
    Ref<Rigidbody> AheadRB() const { return aheadBody; }

private:
    void OnStarted() override;
    void Drive() override;
    void EnterReverse() override;
    void ForwardMove();
    void UpdateMainHit();

    Vorn::DriftAIConfig drift;
    Vec3 targetPointResult;
    Ref<Rigidbody> aheadBody;
    float distanceToAheadRB = 0;
    float lastMainHitTime = 0;
    float startPointDistance = 0;
};

}  // namespace dentwell::Vorn
