/*
 * Registers the material type and names its values for the code that reads and clones described
 * objects.
 */
#include "platform/render/material.h"

#include "platform/prelude.h"

namespace dentwell {

const Registered<Material> kTypes;

// A member added to the class needs its line here too, or whatever works through the description
// passes it over. The defaults are the initialisers in the class.
void Material::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("texture", texture);
    fields.Optional("mapping", mapping);
    fields.Optional("tiling", tiling);
    fields.Optional("offset", offset);
    fields.Optional("scroll", scroll);
    fields.Optional("decal", decal);
    fields.Optional("variation", variation);
    fields.Optional("gloss", gloss);
    fields.Optional("metallic", metallic);
    fields.Optional("emission", emission);
    fields.Optional("emissionStrength", emissionStrength);
    fields.Optional("blend", blend);
    fields.Optional("unlit", unlit);
    fields.Optional("twoSided", twoSided);
    fields.Optional("fog", fog);
    fields.Optional("depthBias", depthBias);
}

}  // namespace dentwell
