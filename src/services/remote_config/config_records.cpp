/*
 * Ties each switch's field to its name in JSON. The same names write the defaults and read the
 * remote values, so renaming one changes the shape that a remote value must match.
 */
#include "services/remote_config/config_records.h"

#include "platform/content/fields.h"

namespace dentwell {

void DriftTutorialEnableConfig::Describe(Fields& fields) { fields.Optional("IsEnabled", IsEnabled); }

void DamageFactorConfig::Describe(Fields& fields) {
    fields.Optional("NeedChange", NeedChange);
    fields.Optional("DamageFactor", DamageFactor);
}

void WarWorldSizeConfig::Describe(Fields& fields) { fields.Optional("WorldSizeType", WorldSizeType); }

void DeformMultiplierConfig::Describe(Fields& fields) {
    fields.Optional("DeformMultiplierCoefficient", DeformMultiplierCoefficient);
}

void BotsSpawnCountConfig::Describe(Fields& fields) {
    fields.Optional("ChangeBotsCountOnTopDevices", ChangeBotsCountOnTopDevices);
}

// The remote value is an object with this field in it, not a bare true or false.
void LevelsDisableConfig::Describe(Fields& fields) { fields.Optional("DisableFailLevels", DisableFailLevels); }

void CustomLevelsDisableConfig::Describe(Fields& fields) { fields.Optional("LevelsToDisable", LevelsToDisable); }

}  // namespace dentwell
