#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "vehicle/wheels/ground_config.h"

namespace dentwell::Vorn {

/// Beside a collider, tells wheels what they are rolling on.
class IGroundEntity : public Component {
public:
    virtual const Asset<GroundConfig>& GetGroundConfig(Vec3 point) const = 0;
};

/// One surface for a whole object: `ObjectGroundEntity: {GroundConfig: surfaces/ice}`.
class ObjectGroundEntity : public IGroundEntity {
public:
    Asset<Vorn::GroundConfig> GroundConfig;

    void Describe(Fields& fields) override;
    const Asset<Vorn::GroundConfig>& GetGroundConfig(Vec3) const override { return GroundConfig; }
};

struct TerrainGroundConfig {
    std::string Caption;
    int TextureIndex = 0;
    Asset<Vorn::GroundConfig> GroundConfig;

    void Describe(Fields& fields);
};

/// A terrain's surface is that of the paint layer that is strongest in each cell.
class TerrainGroundEntity : public IGroundEntity {
public:
    // Authored, under these names.
    Asset<GroundConfig> DefaultConfig;
    std::vector<TerrainGroundConfig> GroundConfigs;

    void Describe(Fields& fields) override;
    const Asset<GroundConfig>& GetGroundConfig(Vec3 point) const override;

private:
    void Awake() override;
    void CacheDominantTextures();

    std::map<int, Asset<GroundConfig>> groundConfigsDictionary;
    std::vector<std::uint8_t> dominateTextures;  // column by column
    int side = 0;                                // cells
    float stepX = 1;                             // metres a cell
    float stepZ = 1;
    Vec3 terrainPos;
};

}  // namespace dentwell::Vorn
