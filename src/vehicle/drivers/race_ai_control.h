#pragma once

#include <array>
#include <optional>

#include "vehicle/drivers/positioning_ai_control.h"

namespace dentwell {
class Rigidbody;
struct RaycastHit;
}  // namespace dentwell

namespace dentwell::Vorn {

/// Races along its route: slows for bends and for the car ahead, and moves aside to overtake.
class RaceAIControl : public PositioningAIControl {
public:
    const Vorn::RaceAIConfig& RaceAIConfig() const { return race; }
    /// Metres to the right of the route.
    float CurrentHorizontalOffset() const { return currentHorizontalOffset; }
    Ref<Rigidbody> AheadRB() const { return aheadBody; }

    /// Back to the start of the route, as before a race.
    void ResetAI();

private:
    /// A ray that looks for obstacles, from a point in the car's own space.
    struct Feeler {
        Vec3 origin;
        std::optional<float> distance;  // of what it last hit
    };
    enum Side { Left, Right, Centre };

    void OnStarted() override;
    void Drive() override;
    void StartHits();
    void ForwardMove();
    float TargetSpeed() const;
    float OvertakingGoal() const;
    std::optional<RaycastHit> Feel(Feeler& feeler, Vec3 localDirection, float reach);
    void UpdateMainHits();
    void UpdateAdditionalHits();

    Vorn::RaceAIConfig race;
    std::array<Feeler, 3> mainHits;        // from the nose
    std::array<Feeler, 2> additionalHits;  // along the flanks
    float lastMainHitsTime = 0;
    float lastAdditionalHitsTime = 0;
    Ref<Rigidbody> aheadBody;
    float distanceToAheadCollider = 0;
    float currentHorizontalOffset = 0;
};

}  // namespace dentwell::Vorn
