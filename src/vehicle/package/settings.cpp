/*
 * Binds the settings resources to their fields and gives access to them. The GameSettings and
 * ResourcesSettings accessors both go through B::Settings, which loads the root resource on the
 * first call and reuses it afterwards.
 */
#include "vehicle/package/settings.h"

#include "platform/prelude.h"

namespace dentwell::Vorn {

const Registered<Settings, GameSettings, ResourcesSettings, LayerSettings> kTypes;

void GameSettings::Describe(Fields& fields) {
    fields.Optional("EnumMeasurementSystem", EnumMeasurementSystem);
    fields.Optional("AvailableVehicles", AvailableVehicles);
}

void ResourcesSettings::Describe(Fields& fields) {
    fields.Optional("PlayerControllerTemplate", PlayerControllerTemplate);
    fields.Optional("PlayerControllerTemplate_ForMobile", PlayerControllerTemplate_ForMobile);
    fields.Required("DefaultGroundDetection", DefaultGroundDetection);
}

void LayerSettings::Describe(Fields& fields) {
    fields.Optional("ResetCarTrigger", ResetCarTrigger);
    fields.Optional("RoadMask", RoadMask);
    fields.Optional("VehicleMask", VehicleMask);
}

void Settings::Describe(Fields& fields) {
    fields.Required("GameSettings", GameSettings);
    fields.Required("ResourcesSettings", ResourcesSettings);
}

Settings& B::Settings() {
    // The reference matters: a copy would leave the stored slot empty and load again on each call.
    // Inside B, plain Settings names this function, so the type needs Vorn::.
    auto& cached = RunState<Asset<Vorn::Settings>>();
    if (!cached) cached = Resources::Load<Vorn::Settings>("Settings");
    return *cached;
}

GameSettings& B::GameSettings() { return *Settings().GameSettings; }

ResourcesSettings& B::ResourcesSettings() { return *Settings().ResourcesSettings; }

}  // namespace dentwell::Vorn
