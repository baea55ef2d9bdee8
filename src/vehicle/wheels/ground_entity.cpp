/*
 * Answers which surface lies at a point, with one config for a whole object or by the paint of a
 * terrain. For a terrain, Awake maps paint layers to configs and stores the strongest layer of
 * each cell, so that GetGroundConfig needs only two lookups. Paint changed after Awake has no
 * effect on the answers.
 */
#include "vehicle/wheels/ground_entity.h"

#include "platform/geometry/terrain.h"
#include "platform/prelude.h"

namespace dentwell::Vorn {
namespace {

const Registered<ObjectGroundEntity, TerrainGroundEntity> kTypes;

std::uint8_t StrongestLayer(const TerrainData& data, int column, int row) {
    int strongest = 0;
    for (int layer = 1; layer < data.LayerCount(); ++layer) {
        // On a tie the lower layer stays, and a cell without any paint yields layer 0.
        if (data.Weight(column, row, layer) > data.Weight(column, row, strongest)) strongest = layer;
    }
    return static_cast<std::uint8_t>(strongest);
}

}  // namespace

void ObjectGroundEntity::Describe(Fields& fields) { fields.Required("GroundConfig", GroundConfig); }

void TerrainGroundConfig::Describe(Fields& fields) {
    fields.Optional("Caption", Caption);
    fields.Required("TextureIndex", TextureIndex);
    fields.Required("GroundConfig", GroundConfig);
}

void TerrainGroundEntity::Describe(Fields& fields) {
    fields.Required("DefaultConfig", DefaultConfig);
    fields.Optional("GroundConfigs", GroundConfigs);
}

void TerrainGroundEntity::Awake() {
    for (const TerrainGroundConfig& layer : GroundConfigs) {
        // The first config for a texture index is kept, and later duplicates are only reported.
        if (!groundConfigsDictionary.emplace(layer.TextureIndex, layer.GroundConfig).second) {
            Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                       layer.TextureIndex);
        }
    }
    // Without layers side stays 0, so that no point counts as on the map and DefaultConfig
    // answers.
    if (!GroundConfigs.empty()) CacheDominantTextures();
}

void TerrainGroundEntity::CacheDominantTextures() {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    const TerrainData& data = terrain->Data();
    terrainPos = terrain->Corner();
    side = data.paintResolution;
    if (side == 0) return;
    stepX = data.size.x / static_cast<float>(side);
    stepZ = data.size.y / static_cast<float>(side);
    dominateTextures.resize(static_cast<std::size_t>(side) * side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // GetGroundConfig must index in this same order: with a side of 4, column 2 and row 1
            // are at 9.
            dominateTextures[side * column + row] = StrongestLayer(data, column, row);
        }
    }
    Log::Info("Dominant textures cached");
}

const Asset<GroundConfig>& TerrainGroundEntity::GetGroundConfig(Vec3 point) const {
    const float column = (point.x - terrainPos.x) / stepX;
    const float row = (point.z - terrainPos.z) / stepZ;
    // Tested before the cast to int, which would turn -0.5 into cell 0. With a side of 4, 3.9 is
    // in the last cell and 4 is off the map.
    const auto onMap = [this](float cell) { return cell >= 0 && cell < static_cast<float>(side); };
    if (!onMap(column) || !onMap(row)) return DefaultConfig;
    const int layer = dominateTextures[side * static_cast<int>(column) + static_cast<int>(row)];
    const auto found = groundConfigsDictionary.find(layer);
    return found != groundConfigsDictionary.end() ? found->second : DefaultConfig;
}

}  // namespace dentwell::Vorn
