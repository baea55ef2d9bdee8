#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/instantiate.h"

namespace dentwell::Vorn {

enum class MeasurementSystem { KM = 0, Mile = 1 };

struct GameSettings : Resource {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    /// The first is spawned in a driving scene that has no car.
    std::vector<Template> AvailableVehicles;

    void Describe(Fields& fields) override;
};

struct ResourcesSettings : Resource {
    Template PlayerControllerTemplate;
    Template PlayerControllerTemplate_ForMobile;
    Template DefaultGroundDetection;

    void Describe(Fields& fields) override;
};

struct LayerSettings : Resource {
    LayerMask ResetCarTrigger;
    LayerMask RoadMask;
    LayerMask VehicleMask;

    void Describe(Fields& fields) override;
};

/// content/Settings.yaml.
struct Settings : Resource {
    Asset<Vorn::GameSettings> GameSettings;
    Asset<Vorn::ResourcesSettings> ResourcesSettings;

    void Describe(Fields& fields) override;
};

/// The vehicle package's settings, loaded on first use. These throw when the file is missing.
namespace B {
Vorn::Settings& Settings();
Vorn::GameSettings& GameSettings();
Vorn::ResourcesSettings& ResourcesSettings();
}  // namespace B

}  // namespace dentwell::Vorn
