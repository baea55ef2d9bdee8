#pragma once

// The save file holds these by number: add members, but never renumber one.
namespace dentwell {

/// The mode families of the menu. `DriftPointsProgress` is a screen without levels.
enum class SkillLevelType { None, SkillTest, WipeOut, DriftLevels, DriftPointsProgress, DeadEndRun };

enum class ConsumableType { None, Time, Health, Nitro };

enum class ThematicEventType { None, Halloween2025 };

/// `Wheel` is the rim, `RimSize` the wheel's size and `Skin` one of the car's own skins.
enum class CustomizationType { None, Wheel, RimSize, Skin, CommonSkin, Spoiler, Trail, Color };

/// The packs of cars that can be unlocked in play.
enum class CarPack { None = 0, ChestSearch = 3, Event = 4 };

enum class DialogType {
    None,
    ChestSearch,
    SkillTest,
    WipeOut,
    CarSelection,
    ChestSearchMap,
    HalloweenLevelLaunch,
    HitTargetTimeMission,
    CheckpointTimeMission,
    RandomCheckPointTimeMission,
    DriftpointsProgress,
};

/// A member's name is its key in the remote configuration.
enum class RemoteConfigType {
    None,
    DriftTutorialEnable,
    DamageFactor,
    WarWorldSize,
    CarDeformMultiplier,
    BotsSpawnCount,
    DisableFailLevels,
    DisableCustomLevels,
};

}  // namespace dentwell
