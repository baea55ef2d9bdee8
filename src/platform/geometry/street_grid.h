#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Material;
class Mesh;

/// A town's streets, crossing at right angles round blocks of raised pavement, with junctions, kerbs, lane markings
/// and crossings. It is centred on its object, which lies on the road; the blocks are for others to build on.
class StreetGrid : public Component {
public:
    static constexpr int kAsphaltSlot = 0;
    static constexpr int kPavementSlot = 1;
    static constexpr int kMarkingSlot = 2;
    static constexpr int kKerbSlot = 3;

    void Describe(Fields& fields) override;

    /// In its object's space, seen from above (x, z).
    std::vector<Rect> Blocks() const;
    /// A block less its pavement: where buildings may stand.
    Rect Lot(const Rect& block) const { return Shrunk(block, pavement); }
    /// The middle of each street, as x for those that run along z and z for those that run along x.
    std::vector<float> StreetsAlongZ() const { return Middles(columns); }
    std::vector<float> StreetsAlongX() const { return Middles(rows); }
    float KerbHeight() const { return kerb; }
    /// The asphalt, streets and border both, in its object's space.
    Rect Extent() const;

    /// The meshes of the streets and of the pavements, in its object's space.
    Mesh Streets() const;
    Mesh Pavements() const;

    static Rect Shrunk(const Rect& rect, float by) { return {rect.min + by, rect.size - 2 * by}; }

private:
    void OnLoaded() override;
    std::vector<float> Middles(const std::vector<float>& blockSizes) const;
    /// The spans of the streets across their middles, the outer ones out to `from` and `until`.
    std::vector<Vec2> Strips(const std::vector<float>& middles, float from, float until) const;
    void AddMarkings(class MeshBuilder& builder) const;

    std::vector<float> columns;              // the widths of the blocks from left to right
    std::vector<float> rows;                 // their depths from back to front
    float street = 16;                       // metres between kerbs
    float pavement = 4;                      // metres from a kerb to the buildings
    float kerb = 0.15f;                      // the height of the pavement
    float border = 0;                        // asphalt beyond the outer streets
    float dash = 3;                          // the length of a dash of the middle line, and of the gap after it
    float cullDistance = 0;                  // metres, scaled by the quality level; 0 draws them as far as they show
    std::vector<Asset<Material>> materials;  // asphalt, pavement, markings, kerbs
};

}  // namespace dentwell
