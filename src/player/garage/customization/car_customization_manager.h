#pragma once

#include <map>
#include <string>

#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class CarCustomizer;
class CarsData;
struct CarColorsData;
struct CarInfo;

/// Dresses the car on the stage and saves the choices. Colour and skin go into the material of the `CarInfo` that it
/// is given: hand it the current car's, and the levels see them too.
class CarCustomizationManager : public Component {
public:
    void Describe(Fields& fields) override;

    void TryAddCarCustomizer(const std::string& uniqID, Ref<CarCustomizer> customizer);
    Ref<CarCustomizer> GetCarCustomizer(const std::string& uniqID) const;
    /// Puts on all that is saved for the car, its trail apart.
    void UpdateCarCustomization(const CarInfo& current) const;
    /// Puts one choice on, saves it and reports it.
    void ApplyCustomization(const CarInfo& info, CustomizationType type, int index) const;

private:
    void PutOn(CarCustomizer& car, const CarInfo& info, CustomizationType type, int index) const;
    void ApplySkin(CarCustomizer& car, const CarInfo& info, CustomizationType type, int index) const;
    void SetColor(CarCustomizer& car, const CarInfo& info, int index) const;

    Asset<CarsData> carsData;
    Asset<CarColorsData> carColorsData;
    std::map<std::string, Ref<CarCustomizer>> carCustomizers;
};

}  // namespace dentwell
