#pragma once

#include <optional>

#include "platform/render/texture.h"

namespace dentwell {

enum class Blend {
    Opaque,
    Cutout,       // a hole wherever alpha is under a half
    Transparent,  // by alpha; with gloss it is glass, whose reflection stays however clear it is
    Additive,
};

enum class Mapping {
    Uv,
    World,  // projected along the nearest world axis, `tiling` repeats a metre: needs no uvs, but suits only what
            // stands still
};

/// How a surface looks. Vertex colours multiply `color`. Changes show at once, on everything that uses it;
/// `*mine = *theirs` takes over all of another's values.
class Material : public Resource {
public:
    Color color = kWhite;
    Asset<Texture> texture;
    Mapping mapping = Mapping::Uv;
    Vec2 tiling{1};
    Vec2 offset;
    Vec2 scroll;          // repeats a game second, for water and belts
    bool decal = false;   // the texture lies over the colour by its alpha, as a livery does, instead of multiplying it
    float variation = 0;  // 0..1, with `World`: broad light and dark patches that hide the repeat

    float gloss = 0;     // 0 is matte and cheapest; 1 mirrors the sky like car paint
    float metallic = 0;  // 0..1, with gloss: the mirror image takes the colour and replaces the diffuse light
    Color emission = kBlack;
    float emissionStrength = 1;

    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    float fog = 1;      // the share of the scene's fog that it takes
    int depthBias = 0;  // wins over surfaces in the same plane with a lower one: 1 for road markings

    void Describe(Fields& fields) override;
};

/// One renderer's own values, in place of those of a shared material.
struct MaterialOverrides {
    std::optional<Color> color;
    std::optional<Color> emission;
};

}  // namespace dentwell
