#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/curve.h"
#include "platform/geometry/area.h"
#include "platform/geometry/terrain_data.h"

namespace dentwell {

class Material;

/// One change to the ground. With a road and neither `level` nor `raise`, the ground meets the road.
struct TerrainShape : Area {
    std::optional<float> level;  // above the terrain's object
    float raise = 0;

    void Describe(Fields& fields);
};

/// Paint that covers the layers before it wherever all its conditions hold.
struct TerrainLayer : Area {
    std::string name;
    Gradient color;  // drifts along it from place to place
    Vec2 height = kAnyValue;
    Vec2 slope = kAnyValue;  // degrees
    float cover = 1;         // the share that it takes, in patches
    float patchSize = 60;    // metres

    void Describe(Fields& fields);
};

/// A terrain as it is authored.
struct TerrainRecipe {
    Vec2 size{600};
    int resolution = 96;
    int seed = 1;
    float hillHeight = 0;  // metres up and down
    float hillSize = 200;  // metres from top to top
    int octaves = 4;
    bool ridged = false;    // sharp crests
    float terraceStep = 0;  // metres
    std::vector<TerrainShape> shapes;
    std::vector<TerrainLayer> layers;
    std::vector<TerrainLayer> paint;  // further layers, for a level to add to its template's

    Asset<Material> material;
    bool faceted = false;
    bool solid = true;
    bool castShadows = true;
    float farDistance = 0;  // metres from which a cell has a quarter of its triangles; 0 suits the cells' size

    void Describe(Fields& fields);
    const TerrainLayer& Layer(std::size_t index) const {
        return index < layers.size() ? layers[index] : paint[index - layers.size()];
    }
    /// `origin` is the world position of the terrain's middle.
    TerrainData Generate(Vec3 origin) const;
    /// The layers' colours, mixed as the data's weights say, at each corner of its grid.
    std::vector<Color> CornerColors(const TerrainData& data) const;
};

}  // namespace dentwell
