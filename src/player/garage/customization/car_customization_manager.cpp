/*
 * Applies wheels, skins, colours and trails to a car through the customizer registered under its
 * id. UpdateCarCustomization restores what the save holds, while ApplyCustomization takes one new
 * choice, puts it on, saves it and reports it. Both do nothing for a car whose customizer hasn't
 * been handed to TryAddCarCustomizer first. Skins and colours are written into the material of the
 * given CarInfo, which is then passed to the customizer.
 */
#include "player/garage/customization/car_customization_manager.h"

#include "platform/prelude.h"
#include "platform/render/material.h"
#include "player/car/car_customizer.h"
#include "player/catalogue/cars_data.h"
#include "player/catalogue/global_data.h"
#include "save/save_manager.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {
namespace {

using Type = CustomizationType;

const Registered<CarCustomizationManager> kTypes;

void SaveChoice(const std::string& uniqID, Type type, int index) {
    SaveManager& save = *SaveManager::instance();
    CarData* car = save.GetCar(uniqID);
    // A car without a record in the save keeps no choice.
    if (!car) return;
    if (type == Type::Wheel) car->InstalledRimIndex = index;
    if (type == Type::RimSize) car->InstalledWheelSizeIndex = index;
    if (type == Type::Trail) car->InstalledTrailIndex = index;
    if (type == Type::Color) car->colorIndex = index;
    // The two kinds of skin shut each other out. Choosing common skin 3 stores 3 as the common
    // skin and kNone as the car's own, so a later restore finds just one of them.
    if (type == Type::Skin || type == Type::CommonSkin) {
        car->InstalledSkinIndex = type == Type::Skin ? index : CarData::kNone;
        car->InstalledCommonSkinIndex = type == Type::CommonSkin ? index : CarData::kNone;
    }
    save.Save();
}

void ReportChoice(const CarInfo& info, Type type, int index) {
    const auto sender = AnalyticsSender::instance();
    if (!sender) return;
    const std::string number = std::to_string(index);
    // Only trails and skins are reported; wheels, rim sizes and colours pass through without an
    // event.
    if (type == Type::Trail) sender->Send(AnalyticsSender::TrailChangeAnalyticsEvent, number, false);
    if (type == Type::CommonSkin) sender->Send(AnalyticsSender::CommonSkinChangeAnalyticsEvent, number, false);
    if (type == Type::Skin) {
        sender->Send(AnalyticsSender::UniqueSkinChangeAnalyticsEvent, info.CarName + "_" + number, false);
    }
}

}  // namespace

void CarCustomizationManager::Describe(Fields& fields) {
    fields.Required("carsData", carsData);
    fields.Required("carColorsData", carColorsData);
}

void CarCustomizationManager::TryAddCarCustomizer(const std::string& uniqID, Ref<CarCustomizer> customizer) {
    // A car that is spawned again replaces its earlier entry, so the id leads to the customizer
    // handed in last.
    if (!uniqID.empty() && customizer) carCustomizers[uniqID] = customizer;
}

Ref<CarCustomizer> CarCustomizationManager::GetCarCustomizer(const std::string& uniqID) const {
    const auto found = carCustomizers.find(uniqID);
    return found == carCustomizers.end() ? nullptr : found->second;
}

void CarCustomizationManager::UpdateCarCustomization(const CarInfo& current) const {
    const CarData* saved = SaveManager::instance()->GetCar(current.UniqID);
    const Ref<CarCustomizer> car = GetCarCustomizer(current.UniqID);
    if (!saved || !car) return;
    // Colour goes on first and needs no skin: when both skin indices are negative, it is all that
    // is written to the material here.
    SetColor(*car, current, saved->colorIndex);
    car->ChangeWheelSize(saved->InstalledWheelSizeIndex);
    car->ChangeRim(saved->InstalledRimIndex);
    // The car's own skin goes before a common one, should the save hold both.
    if (saved->InstalledSkinIndex >= 0) {
        ApplySkin(*car, current, Type::Skin, saved->InstalledSkinIndex);
    } else if (saved->InstalledCommonSkinIndex >= 0) {
        ApplySkin(*car, current, Type::CommonSkin, saved->InstalledCommonSkinIndex);
    }
}

void CarCustomizationManager::ApplyCustomization(const CarInfo& info, Type type, int index) const {
    const Ref<CarCustomizer> car = GetCarCustomizer(info.UniqID);
    // Without a customizer the choice is neither saved nor reported.
    if (!car) return;
    PutOn(*car, info, type, index);
    SaveChoice(info.UniqID, type, index);
    ReportChoice(info, type, index);
}

void CarCustomizationManager::PutOn(CarCustomizer& car, const CarInfo& info, Type type, int index) const {
    switch (type) {
        case Type::Wheel:
            return car.ChangeRim(index);
        case Type::RimSize:
            return car.ChangeWheelSize(index);
        case Type::Skin:
        case Type::CommonSkin:
            return ApplySkin(car, info, type, index);
        case Type::Color:
            return SetColor(car, info, index);
        case Type::Trail:
            if (const auto trails = GlobalTrails()) car.ChangeTrail(trails->GetTrailEffect(index));
            return;
        case Type::None:
        case Type::Spoiler:
            return;
    }
}

void CarCustomizationManager::ApplySkin(CarCustomizer& car, const CarInfo& info, Type type, int index) const {
    const auto& list = type == Type::CommonSkin ? carsData->CommonSkinsData() : info.SkinsCustomizationData;
    if (!list || !info.Material) return;
    // The index is matched with each skin's own Index and is not a position in the list. With
    // skins numbered 0, 2 and 5, index 2 finds the second and index 1 finds none, which leaves the
    // material as it was.
    const auto skin = std::ranges::find(list->Skins, index, &SkinCustomizationItem::Index);
    if (skin == list->Skins.end()) return;
    info.Material->texture = skin->SkinTexture;
    info.Material->tiling = skin->Tiling;
    info.Material->decal = true;
    // Handed over after the texture, tiling and decal are set, so the car gets the finished
    // material.
    car.ChangeColorMaterial(info.Material);
}

void CarCustomizationManager::SetColor(CarCustomizer& car, const CarInfo& info, int index) const {
    // Here the index is a position in the list: with 4 colours, 0 to 3 are valid, and -1 or 4
    // leaves the colour alone. Reordering the colours would therefore change what saved choices
    // look like.
    if (index < 0 || index >= std::ssize(carColorsData->AvailableColors)) return;
    info.Material->color = carColorsData->AvailableColors[index];
    car.ChangeColorMaterial(info.Material);
}

}  // namespace dentwell
