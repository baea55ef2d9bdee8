#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"
#include "platform/scene/instantiate.h"

// What the garage offers for a car. Fields are authored under their own names.
namespace dentwell {

class Sprite;
class Texture;

struct CustomizationItem {
    /// What the save remembers it by.
    int Index = 0;
    /// An item that is neither owned nor for sale is not shown.
    bool CanBePurchased = true;
    int Price = 0;
    Asset<Sprite> IconSprite;

    void Describe(Fields& fields);
};

struct SkinCustomizationItem : CustomizationItem {
    Asset<Texture> SkinTexture;
    Vec2 Tiling{1};

    void Describe(Fields& fields);
};

struct TrailCustomizationItem : CustomizationItem {
    /// An object with a particle system.
    Template TrailEffect;

    void Describe(Fields& fields);
};

struct WheelsCustomizationData : Resource {
    /// Each `Index` is the number of a rim on the car's wheels.
    std::vector<CustomizationItem> Wheels;

    void Describe(Fields& fields) override;
};

struct SkinsCustomizationData : Resource {
    std::vector<SkinCustomizationItem> Skins;

    void Describe(Fields& fields) override;
};

struct TrailsCustomizationData : Resource {
    std::vector<TrailCustomizationItem> Trails;

    void Describe(Fields& fields) override;
    /// Empty when no item has that index.
    Template GetTrailEffect(int index) const;
};

struct CarColorsData : Resource {
    /// Authored as `availableColors`.
    std::vector<Color> AvailableColors;

    void Describe(Fields& fields) override;
};

}  // namespace dentwell
