#include "platform/geometry/placer.h"
#include "platform/geometry/street_grid.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

enum class StreetPlace { Corners, Kerbs };

/// Copies on the pavements of a street grid: one at each corner of every block, facing out over the junction, or
/// along every kerb with x pointing away from the street.
class StreetProps : public Placer {
    void Describe(Fields& fields) override {
        Placer::Describe(fields);
        fields.Optional("grid", grid);
        fields.Optional("at", at);
        fields.Optional("spacing", spacing);
        fields.Optional("inset", inset);
        fields.Optional("skip", skip);
    }

    std::vector<Pose> Places(RandomStream& /*random*/) override {
        if (!grid) grid = GetComponentInParent<StreetGrid>();
        if (!grid) throw Error("street props need a street grid, named or above them");
        if (spacing <= 0) throw Error("street props need a spacing above 0");
        const Pose toWorld = grid->transform().WorldPose();
        std::vector<Pose> places;
        const std::vector<Rect> blocks = grid->Blocks();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            if (std::ranges::find(skip, static_cast<float>(index)) != skip.end()) continue;
            for (const auto& [position, forward] :
                 at == StreetPlace::Corners ? Corners(blocks[index]) : Kerbs(blocks[index])) {
                places.push_back({toWorld.ToWorld(position), toWorld.rotation * LookRotation(forward)});
            }
        }
        return places;
    }

    using Spots = std::vector<std::pair<Vec3, Vec3>>;  // position and forward, in the grid's space

    Spots Corners(const Rect& block) const {
        const Rect inner = StreetGrid::Shrunk(block, inset);
        Spots spots;
        for (const float x : {0.0f, 1.0f}) {
            for (const float z : {0.0f, 1.0f}) {
                const Vec2 corner = inner.min + inner.size * Vec2(x, z);
                spots.emplace_back(Vec3(corner.x, grid->KerbHeight(), corner.y),
                                   Normalized(Vec3(x * 2 - 1, 0, z * 2 - 1)));
            }
        }
        return spots;
    }

    Spots Kerbs(const Rect& block) const {
        const Rect inner = StreetGrid::Shrunk(block, inset);
        Spots spots;
        // Each side from one corner to the next, with the inward direction.
        const Vec2 corners[] = {inner.min, {inner.min.x, inner.Max().y}, inner.Max(), {inner.Max().x, inner.min.y}};
        for (int side = 0; side < 4; ++side) {
            const Vec2 from = corners[side];
            const Vec2 to = corners[(side + 1) % 4];
            const float length = Distance(from, to);
            const int count = std::max(1, FloorToInt(length / spacing));
            const Vec2 along = (to - from) / length;
            const Vec3 inward(along.y, 0, -along.x);
            for (int i = 0; i < count; ++i) {
                const Vec2 point = from + along * (length / count * (static_cast<float>(i) + 0.5f));
                spots.emplace_back(Vec3(point.x, grid->KerbHeight(), point.y), Cross(inward, kUp));
            }
        }
        return spots;
    }

    Ref<StreetGrid> grid;
    StreetPlace at = StreetPlace::Kerbs;
    float spacing = 24;       // metres between copies along a kerb
    float inset = 0.9f;       // metres in from the kerb
    std::vector<float> skip;  // blocks left bare, counted as the grid counts them
};

const Registered<StreetProps> kTypes;

}  // namespace
}  // namespace dentwell
