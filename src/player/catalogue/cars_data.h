#pragma once

#include <optional>
#include <span>
#include <string>

#include "player/catalogue/customization_data.h"
#include "save/saved_enums.h"

namespace dentwell {

class Material;

/// One car of the catalogue. Fields are authored under their own names.
struct CarInfo {
    /// The key of its saved record: it must never change.
    std::string UniqID;
    std::string ResourcePath;
    std::string CarName;
    Asset<dentwell::Material> Material;
    Asset<Sprite> Icon;
    Vec3 MainMenuCameraPosition;
    bool IsSuitableForDrift = false;

    int Price = 0;
    bool CanCarBeBought = false;
    bool CarForDriftPoints = false;
    bool IsCarForSkillTest = false;
    int SkillLevelsToUnlock = 0;
    dentwell::SkillLevelType SkillLevelType = dentwell::SkillLevelType::None;
    bool IsInCarPack = false;
    CarPack PackProduct = CarPack::None;

    bool CanChangeColor = true;
    bool CanChangeWheels = false;
    bool CanChangeSpoiler = false;
    bool CanChangeSkin = false;
    Asset<dentwell::WheelsCustomizationData> WheelsCustomizationData;
    Asset<dentwell::SkinsCustomizationData> SkinsCustomizationData;

    void Describe(Fields& fields);
};

/// The catalogue, in the garage's order. Asking about an id that it lacks logs an error and gives nothing, no or 0.
class CarsData : public Resource {
public:
    /// The levels whose reward a car is.
    struct SkillReward {
        int levelsToUnlock = 0;
        SkillLevelType type = SkillLevelType::None;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::span<const CarInfo> CarsInfo() const { return carsInfo; }
    const Asset<SkinsCustomizationData>& CommonSkinsData() const { return commonSkinsData; }

    bool Exist(std::string_view uniqID) const { return GetCarInfo(uniqID) != nullptr; }
    const CarInfo* GetCarInfo(std::string_view uniqID) const;
    Asset<Material> GetMaterial(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::Material); }
    int GetPrice(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::Price); }
    std::span<const CustomizationItem> GetWheelCustomizationItems(std::string_view uniqID) const;
    std::span<const SkinCustomizationItem> GetSkinCustomizationItems(std::string_view uniqID) const;
    bool IsCarForDriftPoints(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CarForDriftPoints); }
    std::optional<SkillReward> IsCarForSkillTest(std::string_view uniqID) const;
    std::optional<CarPack> IsCarInPack(std::string_view uniqID) const;
    bool IsChangeColorAllowed(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CanChangeColor); }
    bool IsChangeWheelsAllowed(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CanChangeWheels); }
    bool IsChangeSkinAllowed(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CanChangeSkin); }
    bool IsChangeSpoilerAllowed(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CanChangeSpoiler); }
    bool CarCarBeBought(std::string_view uniqID) const { return Ask(uniqID, &CarInfo::CanCarBeBought); }

private:
    template <class T>
    T Ask(std::string_view uniqID, T CarInfo::*field) const {
        const CarInfo* info = GetCarInfo(uniqID);
        return info ? info->*field : T{};
    }

    std::vector<CarInfo> carsInfo;
    Asset<SkinsCustomizationData> commonSkinsData;
};

/// Carries the garage's choice into the levels.
class CurrentCarData : public Resource {
public:
    /// Empty until a car has been chosen. Its `Material` is `runtimeColorMaterial`.
    std::optional<CarInfo> CurrentCarInfo;
    /// The garage writes the chosen colour and skin into it.
    Asset<Material> runtimeColorMaterial;

    void Describe(Fields& fields) override;
    void Clone(const CarInfo& source);
};

}  // namespace dentwell
