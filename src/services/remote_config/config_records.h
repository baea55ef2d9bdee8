#pragma once

#include <string>
#include <vector>

// The switches that can be changed from afar. A new record is the built-in default, and its field names are
// the names that a remote value must have.
namespace dentwell {

class Fields;

struct DriftTutorialEnableConfig {
    bool IsEnabled = false;

    void Describe(Fields& fields);
};

struct DamageFactorConfig {
    bool NeedChange = false;
    float DamageFactor = 1;

    void Describe(Fields& fields);
};

enum class WarWorldType { Large, Small };

struct WarWorldSizeConfig {
    WarWorldType WorldSizeType = WarWorldType::Large;

    void Describe(Fields& fields);
};

/// Under the key `CarDeformMultiplier`.
struct DeformMultiplierConfig {
    float DeformMultiplierCoefficient = 1;

    void Describe(Fields& fields);
};

struct BotsSpawnCountConfig {
    bool ChangeBotsCountOnTopDevices = false;

    void Describe(Fields& fields);
};

/// Under the key `DisableFailLevels`.
struct LevelsDisableConfig {
    bool DisableFailLevels = false;

    void Describe(Fields& fields);
};

/// Under the key `DisableCustomLevels`.
struct CustomLevelsDisableConfig {
    std::vector<std::string> LevelsToDisable{"War_Dome"};

    void Describe(Fields& fields);
};

}  // namespace dentwell
