#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"
#include "platform/scene/instantiate.h"

namespace dentwell {

class Material;

/// One kind of paving.
struct RoadSurface {
    Asset<Material> material;  // u runs across the road from its middle and v along it, in metres
    Color color = kWhite;
    bool markings = true;
    /// What its collider is put on, instead of the road's own object: the place for what gives it grip and sound.
    Template object;

    void Describe(Fields& fields);
};

/// How roads are built and painted. Lists of colours take turns, stripe by stripe.
struct RoadStyle : Resource {
    std::map<std::string, RoadSurface> surfaces;
    Asset<Material> material;        // for all but the paving
    Asset<Material> accentMaterial;  // for the tops of the rails, if they are to glow

    float thickness = 0.9f;
    float flare = -1.2f;  // metres by which the underside is wider on each side; above 0 it makes a verge
    Color bodyColor{0.75f, 0.76f, 0.8f};
    std::vector<Color> undersideColors;  // else the body's
    float stripeLength = 5;

    int lanes = 2;
    float lineWidth = 0.22f;
    Color lineColor = kWhite;
    float kerbWidth = 0.8f;
    std::vector<Color> kerbColors{{0.9f, 0.2f, 0.15f}, kWhite};
    float railHeight = 0.8f;
    float railWidth = 0.45f;
    std::vector<Color> railColors{kWhite};
    Color railTopColor = kWhite;

    float supportSpacing = 70;
    float supportRadius = 1.5f;
    Color supportColor{0.85f, 0.85f, 0.88f};

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    /// Its place among `surfaces`; throws when it has none of that name.
    int IndexOf(const std::string& surface) const;
};

}  // namespace dentwell
