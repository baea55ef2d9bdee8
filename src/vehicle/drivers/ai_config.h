#pragma once

#include "platform/content/asset.h"
#include "platform/scene/layers.h"

// Speeds are in metres per second, distances in metres, times in seconds. The game's assets are in
// content/drivers.yaml.
namespace dentwell::Vorn {

struct BaseAIConfig {
    float MaxSpeed = 80;
    float MinSpeed = 6;
    float SetSteerAngleMultiplayer = 2;
    // How far ahead the driver steers and how far it looks for bends: a fixed part, and a part for each m/s.
    float OffsetToTargetPoint = 5;
    float SpeedFactorToTargetPoint = 0.5f;
    float OffsetTurnPrediction = 11;
    float SpeedFactorToTurnPrediction = 0.6f;
    /// The bend, in degrees, that is taken at `MinSpeed`.
    float LookAngleSppedFactor = 30;
    float ReverceWaitTime = 2;
    float ReverceTime = 2;
    /// A car that is stuck again so soon after reversing is reset instead.
    float BetweenReverceTimeForReset = 6;

    void Describe(Fields& fields);
};

struct RaceAIConfig {
    /// At 0 the driver follows a car at that car's speed; at 1 it does not slow down for it.
    float Aggressiveness = 0.5f;
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    LayerMask ObstacleHitMask = LayerMask::Of({8});
    float ChangeHorizontalOffsetSpeed = 3;
    float OffsetForMainHitPoints = 0.7f;
    float OffsetForMainHitDirections = 0.8f;
    float OffsetForAdditionalHitPoints = 1.2f;
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;

    void Describe(Fields& fields);
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15;
    float HitPointHeight = 0.5f;
    LayerMask ObstacleHitMask = LayerMask::Of({8});
    float HitDellayTime = 0.5f;

    void Describe(Fields& fields);
};

struct PursuitAIConfig {
    LayerMask ObstacleHitMask = LayerMask::Of({0, 8, 10, 11, 12, 13, 15, 17});
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150;
    /// Within this distance the target is noticed even through a wall.
    float VisibilityAreaIgnoreObstacle = 30;
    float HitDellayTime = 5;

    void Describe(Fields& fields);
};

struct BaseAIConfigAsset : Resource {
    BaseAIConfig AIConfig;

    void Describe(Fields& fields) override;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
    Vorn::RaceAIConfig RaceAIConfig;

    void Describe(Fields& fields) override;
};

struct DriftAIConfigAsset : BaseAIConfigAsset {
    Vorn::DriftAIConfig DriftAIConfig;

    void Describe(Fields& fields) override;
};

struct PursuitAIConfigAsset : BaseAIConfigAsset {
    Vorn::PursuitAIConfig PursuitAIConfig;

    void Describe(Fields& fields) override;
};

}  // namespace dentwell::Vorn
