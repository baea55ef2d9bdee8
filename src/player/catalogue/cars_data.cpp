/*
 * Holds the car catalogue and the one car chosen from it, and gives the save its records for the
 * catalogue's cars. Ids are checked as the catalogue loads, because later lookups and saved
 * records go by them. Lookups run through `GetCarInfo`, so an unknown id is logged in one place
 * and answered with an empty value. `CurrentCarData::Clone` copies a chosen entry and gives the
 * copy a material of its own, which `CarModel` puts on the car in a level.
 */
#include "player/catalogue/cars_data.h"

#include <set>

#include "platform/prelude.h"
#include "platform/render/material.h"
#include "platform/ui/sprite.h"
#include "player/tuning/car_pump_data_saver.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// Gives every catalogue car a record in the save.
class CarsDataInitializer : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("carsData", carsData); }
    /// The garage reads the records as it starts.
    int ExecutionOrder() const override { return -10; }

private:
    void Start() override {
        const Ref<SaveManager> save = SaveManager::instance();
        if (!save) return;
        std::vector<std::string> ids;
        for (const CarInfo& car : carsData->CarsInfo()) ids.push_back(car.UniqID);
        save->UpdateCarsData(ids);
        if (SaveManager::IsCarPumpEnabled) CarPumpDataSaver::InitCarPumpDataSaver(carsData);
        // Comes last, so that one write follows all the updates above.
        save->Save();
    }

    Asset<CarsData> carsData;
};

const Registered<CarsData, CurrentCarData, CarsDataInitializer> kTypes;

}  // namespace

void CarInfo::Describe(Fields& fields) {
    fields.Required("UniqID", UniqID);
    fields.Required("ResourcePath", ResourcePath);
    fields.Required("CarName", CarName);
    fields.Required("Material", Material);
    fields.Optional("Icon", Icon);
    fields.Optional("MainMenuCameraPosition", MainMenuCameraPosition);
    fields.Optional("IsSuitableForDrift", IsSuitableForDrift);
    fields.Optional("Price", Price);
    fields.Optional("CanCarBeBought", CanCarBeBought);
    fields.Optional("CarForDriftPoints", CarForDriftPoints);
    fields.Optional("IsCarForSkillTest", IsCarForSkillTest);
    fields.Optional("SkillLevelsToUnlock", SkillLevelsToUnlock);
    fields.Optional("SkillLevelType", SkillLevelType);
    fields.Optional("IsInCarPack", IsInCarPack);
    fields.Optional("PackProduct", PackProduct);
    fields.Optional("CanChangeColor", CanChangeColor);
    fields.Optional("CanChangeWheels", CanChangeWheels);
    fields.Optional("CanChangeSpoiler", CanChangeSpoiler);
    fields.Optional("CanChangeSkin", CanChangeSkin);
    fields.Optional("WheelsCustomizationData", WheelsCustomizationData);
    fields.Optional("SkinsCustomizationData", SkinsCustomizationData);
}

void CarsData::Describe(Fields& fields) {
    fields.Required("carsInfo", carsInfo);
    fields.Optional("commonSkinsData", commonSkinsData);
}

// An empty or repeated id stops the load with an error. `GetCarInfo` returns the first match, so a
// second car under the same id could never be reached.
void CarsData::OnLoaded() {
    std::set<std::string_view> ids;
    for (const CarInfo& car : carsInfo) {
        if (car.UniqID.empty() || !ids.insert(car.UniqID).second) throw Error("{} needs an id of its own", car.CarName);
    }
}

// The pointer leads into `carsInfo` and holds only while that vector is unchanged.
const CarInfo* CarsData::GetCarInfo(std::string_view uniqID) const {
    const auto found = std::ranges::find(carsInfo, uniqID, &CarInfo::UniqID);
    if (found != carsInfo.end()) return &*found;
    Log::Error("{}: no car with this id exists in the catalogue", uniqID);
    return nullptr;
}

// An unknown id and a car without wheel data both give an empty span. The span looks into the
// asset's own list and copies no items.
std::span<const CustomizationItem> CarsData::GetWheelCustomizationItems(std::string_view uniqID) const {
    const auto data = Ask(uniqID, &CarInfo::WheelsCustomizationData);
    return data ? data->Wheels : std::span<const CustomizationItem>();
}

// Covers the car's own skins only; those shared by cars come from `CommonSkinsData`.
std::span<const SkinCustomizationItem> CarsData::GetSkinCustomizationItems(std::string_view uniqID) const {
    const auto data = Ask(uniqID, &CarInfo::SkinsCustomizationData);
    return data ? data->Skins : std::span<const SkinCustomizationItem>();
}

std::optional<CarsData::SkillReward> CarsData::IsCarForSkillTest(std::string_view uniqID) const {
    const CarInfo* info = GetCarInfo(uniqID);
    // Without the flag the two level fields are ignored, whatever was authored in them. With it, 3
    // levels give a reward whose `levelsToUnlock` is 3.
    if (!info || !info->IsCarForSkillTest) return std::nullopt;
    return SkillReward{info->SkillLevelsToUnlock, info->SkillLevelType};
}

std::optional<CarPack> CarsData::IsCarInPack(std::string_view uniqID) const {
    const CarInfo* info = GetCarInfo(uniqID);
    return info && info->IsInCarPack ? std::optional(info->PackProduct) : std::nullopt;
}

void CurrentCarData::Describe(Fields& fields) { fields.Required("runtimeColorMaterial", runtimeColorMaterial); }

// The contents go into the existing runtime material, so whoever already holds that asset sees the
// new car's look, and later painting leaves the catalogue's material alone.
void CurrentCarData::Clone(const CarInfo& source) {
    *runtimeColorMaterial = *source.Material;
    CurrentCarInfo = source;
    // Must follow the copy above, which has brought the catalogue's material with it.
    CurrentCarInfo->Material = runtimeColorMaterial;
}

}  // namespace dentwell
