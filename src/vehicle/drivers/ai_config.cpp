/*
 * Binds the tuning values of the AI drivers to the names they are authored under. Three assets
 * extend a base asset: each describes the common block through its base first, then adds a block
 * for its own kind of driving. The blocks are plain groups of values with a `Describe` of their
 * own, reached through the asset that holds them.
 */
#include "vehicle/drivers/ai_config.h"

#include "platform/prelude.h"

namespace dentwell::Vorn {

const Registered<BaseAIConfigAsset, RaceAIConfigAsset, DriftAIConfigAsset, PursuitAIConfigAsset> kTypes;

// The names are keys to authored data, odd spellings such as `Multiplayer`, `Spped` and `Reverce`
// included; changing a string here without changing the data breaks the match.
void BaseAIConfig::Describe(Fields& fields) {
    fields.Optional("MaxSpeed", MaxSpeed);
    fields.Optional("MinSpeed", MinSpeed);
    fields.Optional("SetSteerAngleMultiplayer", SetSteerAngleMultiplayer);
    fields.Optional("OffsetToTargetPoint", OffsetToTargetPoint);
    fields.Optional("SpeedFactorToTargetPoint", SpeedFactorToTargetPoint);
    fields.Optional("OffsetTurnPrediction", OffsetTurnPrediction);
    fields.Optional("SpeedFactorToTurnPrediction", SpeedFactorToTurnPrediction);
    fields.Optional("LookAngleSppedFactor", LookAngleSppedFactor);
    fields.Optional("ReverceWaitTime", ReverceWaitTime);
    fields.Optional("ReverceTime", ReverceTime);
    fields.Optional("BetweenReverceTimeForReset", BetweenReverceTimeForReset);
}

// Holds what racing adds; the common values are not repeated, as the asset carries them in
// `AIConfig`.
void RaceAIConfig::Describe(Fields& fields) {
    fields.Optional("Aggressiveness", Aggressiveness);
    fields.Optional("ObstacleHitDistance", ObstacleHitDistance);
    fields.Optional("HitPointHeight", HitPointHeight);
    fields.Optional("ObstacleHitMask", ObstacleHitMask);
    fields.Optional("ChangeHorizontalOffsetSpeed", ChangeHorizontalOffsetSpeed);
    fields.Optional("OffsetForMainHitPoints", OffsetForMainHitPoints);
    fields.Optional("OffsetForMainHitDirections", OffsetForMainHitDirections);
    fields.Optional("OffsetForAdditionalHitPoints", OffsetForAdditionalHitPoints);
    fields.Optional("MainHitDellayTime", MainHitDellayTime);
    fields.Optional("AdditionalHitDellayTime", AdditionalHitDellayTime);
}

// Shares names such as `ObstacleHitMask` with the other blocks without a clash, since an asset
// holds just one of these blocks beside the common one.
void DriftAIConfig::Describe(Fields& fields) {
    fields.Optional("ObstacleHitDistance", ObstacleHitDistance);
    fields.Optional("HitPointHeight", HitPointHeight);
    fields.Optional("ObstacleHitMask", ObstacleHitMask);
    fields.Optional("HitDellayTime", HitDellayTime);
}

void PursuitAIConfig::Describe(Fields& fields) {
    fields.Optional("ObstacleHitMask", ObstacleHitMask);
    fields.Optional("HitPointHeight", HitPointHeight);
    fields.Optional("VisibilityArea", VisibilityArea);
    fields.Optional("VisibilityAreaIgnoreObstacle", VisibilityAreaIgnoreObstacle);
    fields.Optional("HitDellayTime", HitDellayTime);
}

void BaseAIConfigAsset::Describe(Fields& fields) { fields.Optional("AIConfig", AIConfig); }

void RaceAIConfigAsset::Describe(Fields& fields) {
    // Without this call the asset would offer its own block but not `AIConfig`.
    BaseAIConfigAsset::Describe(fields);
    fields.Optional("RaceAIConfig", RaceAIConfig);
}

void DriftAIConfigAsset::Describe(Fields& fields) {
    BaseAIConfigAsset::Describe(fields);
    fields.Optional("DriftAIConfig", DriftAIConfig);
}

void PursuitAIConfigAsset::Describe(Fields& fields) {
    BaseAIConfigAsset::Describe(fields);
    fields.Optional("PursuitAIConfig", PursuitAIConfig);
}

}  // namespace dentwell::Vorn
