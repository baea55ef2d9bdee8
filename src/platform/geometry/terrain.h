#pragma once

#include <memory>

#include "platform/geometry/terrain_data.h"
#include "platform/scene/component.h"

namespace dentwell {

struct TerrainRecipe;

/// Generated ground, centred on its object, which must be neither turned nor scaled. It gives that object a collider,
/// and draws itself through objects below it. See docs/world.md for its fields.
class Terrain : public Component {
public:
    Terrain();
    ~Terrain() override;
    void Describe(Fields& fields) override;

    /// Generated on first use, and never changed afterwards.
    const TerrainData& Data();
    /// Where the data's smallest corner lies in the world, at height 0.
    Vec3 Corner() const;
    /// The world height of the ground above or below a world point.
    float HeightAt(Vec3 point);
    Vec3 NormalAt(Vec3 point);
    /// A world point in the terms of the data.
    Vec2 ToMap(Vec3 point) const;

private:
    void OnLoaded() override;

    std::unique_ptr<TerrainRecipe> recipe;
    TerrainData data;
};

}  // namespace dentwell
