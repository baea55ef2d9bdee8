/*
 * Reads road styles and their pavings from content, then checks and completes a style once it is
 * loaded. `Describe` ties the members to their names in content, and `OnLoaded` works on the
 * values that this leaves behind. `IndexOf` turns a surface's name into a number, for code that
 * would rather not carry the name.
 */
#include "platform/geometry/road/road_style.h"

#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/render/material.h"

namespace dentwell {

void RoadSurface::Describe(Fields& fields) {
    fields.Optional("material", material);
    fields.Optional("color", color);
    fields.Optional("markings", markings);
    fields.Optional("object", object);
}

void RoadStyle::Describe(Fields& fields) {
    fields.Required("surfaces", surfaces);
    fields.Optional("material", material);
    fields.Optional("accentMaterial", accentMaterial);
    fields.Optional("thickness", thickness);
    fields.Optional("flare", flare);
    fields.Optional("bodyColor", bodyColor);
    fields.Optional("undersideColors", undersideColors);
    fields.Optional("stripeLength", stripeLength);
    fields.Optional("lanes", lanes);
    fields.Optional("lineWidth", lineWidth);
    fields.Optional("lineColor", lineColor);
    fields.Optional("kerbWidth", kerbWidth);
    fields.Optional("kerbColors", kerbColors);
    fields.Optional("railHeight", railHeight);
    fields.Optional("railWidth", railWidth);
    fields.Optional("railColors", railColors);
    fields.Optional("railTopColor", railTopColor);
    fields.Optional("supportSpacing", supportSpacing);
    fields.Optional("supportRadius", supportRadius);
    fields.Optional("supportColor", supportColor);
}

void RoadStyle::OnLoaded() {
    if (stripeLength <= 0 || supportSpacing <= 0 || lanes < 1) throw Error("stripes, supports and lanes need room");
    // This waits until loading is over because the body's colour may itself come from content.
    // Afterwards the list holds at least one colour.
    if (undersideColors.empty()) undersideColors = {bodyColor};
    if (kerbColors.empty() || railColors.empty()) throw Error("kerbs and rails need a colour");
}

// The number is the name's place in the map's sorted order, not the order in content: "asphalt",
// "dirt" and "grass" give 0, 1 and 2. Adding "brick" moves "dirt" to 2, so an index holds only for
// the set of surfaces it was taken from.
int RoadStyle::IndexOf(const std::string& surface) const {
    const auto found = surfaces.find(surface);
    if (found == surfaces.end()) throw Error("the road's style has no surface '{}'", surface);
    return static_cast<int>(std::distance(surfaces.begin(), found));
}

const Registered<RoadStyle> kTypes;

}  // namespace dentwell
