#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"
#include "platform/scene/instantiate.h"

// The components on a car's template through which the garage and the levels dress it.
namespace dentwell {

class Material;
class MeshRenderer;

namespace Vorn {
class CarVFX;
}

/// On the object of one tyre size.
class Tire : public Component {
public:
    void Describe(Fields& fields) override;
    Vec3 RimScale() const { return rimScale; }

private:
    Vec3 rimScale{1};
};

/// Shows one of a wheel's tyres and one of its rims. An index that it lacks is ignored.
class WheelCustomizer : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeTireSize(int index);
    void ChangeRim(int index);
    int GetMaxTireSizeIndex() const { return std::max(static_cast<int>(tires.size()) - 1, 0); }
    int GetMaxRimIndex() const { return std::max(static_cast<int>(rims.size()) - 1, 0); }

private:
    void FitRimToTire();

    int currentTireSizeIndex = 0;
    int currentRimIndex = 0;
    Ref<Transform> rimsParent;
    std::vector<Ref<Tire>> tires;
    std::vector<Ref<GameObject>> rims;
};

/// One painted slot of one renderer.
struct RendererMaterialLink {
    Ref<MeshRenderer> renderer;
    int index = -1;

    void Describe(Fields& fields);
    void SetNewMaterial(const Asset<Material>& material) const;
    /// For this renderer only: the material stays as it is.
    void ChangeColor(Color color) const;
};

class CarColorController : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeMainColorMaterial(const Asset<Material>& material);
    void ChangeMainColor(Color color);

private:
    std::vector<RendererMaterialLink> mainColorRenderers;
};

/// On the car's root.
class CarCustomizer : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeWheelSize(int tireSizeIndex);
    void ChangeRim(int rimIndex);
    int GetRimsCount() const;
    int GetTireSizesCount() const;
    /// An empty template leaves the car without a trail.
    void ChangeTrail(const Template& effect);
    void ChangeColorMaterial(const Asset<Material>& material) { carColorController->ChangeMainColorMaterial(material); }

private:
    Ref<Vorn::CarVFX> carVFX;
    Ref<CarColorController> carColorController;
    std::vector<Ref<Transform>> trailsPoints;
    std::vector<Ref<WheelCustomizer>> wheelCustomizers;
};

}  // namespace dentwell
