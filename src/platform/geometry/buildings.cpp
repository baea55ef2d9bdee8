#include "platform/core/random.h"
#include "platform/geometry/building_shapes.h"
#include "platform/geometry/shapes.h"
#include "platform/geometry/solid.h"
#include "platform/geometry/street_grid.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

constexpr float kAlley = 1.5f;    // metres between neighbours
constexpr int kMostAcross = 3;    // buildings along a block's side
constexpr int kCrownedFrom = 10;  // storeys of the lowest tower whose top may step in
constexpr float kCrownChance = 0.55f;
constexpr float kNarrowestCrown = 8;  // metres
constexpr int kBandedUpTo = 10;       // storeys
constexpr int kMansardFrom = 3;       // storeys of the lowest flats that may have a mansard roof
constexpr int kMansardUpTo = 9;
const std::array<Color, 4> kFlowers{
    {{0.86f, 0.2f, 0.22f}, {0.93f, 0.42f, 0.62f}, {0.98f, 0.78f, 0.22f}, {0.95f, 0.93f, 0.9f}}};

using BuildingShapes::Balconies;
using BuildingShapes::Facade;
using BuildingShapes::Plan;

/// Fills the blocks of a street grid with buildings of many heights, one merged mesh for each block, taller towards
/// a peak if there is one. Their fronts have storeys, window bays and cornices over a plinth or shops, and their
/// roofs parapets and plant rooms, mansards with dormers, or two slopes for the lowest.
class Buildings : public Component {
    void Describe(Fields& fields) override {
        fields.Required("materials", materials);
        fields.Optional("grid", grid);
        fields.Optional("height", height);
        fields.Optional("storey", storey);
        fields.Optional("frontage", frontage);
        fields.Optional("colors", colors);
        fields.Optional("lowColors", lowColors);
        fields.Optional("trim", trim);
        fields.Optional("trims", trims);
        fields.Optional("mansards", mansards);
        fields.Optional("slates", slates);
        fields.Optional("roofs", roofs);
        fields.Optional("pitched", pitched);
        fields.Optional("shops", shops);
        fields.Optional("skip", skip);
        fields.Optional("peak", peak);
        fields.Optional("falloff", falloff);
        fields.Optional("farDistance", farDistance);
        fields.Optional("cullDistance", cullDistance);
        fields.Optional("castShadows", castShadows);
        fields.Optional("balconies", balconies);
        fields.Optional("windowBoxes", windowBoxes);
        fields.Optional("seed", seed);
    }

    void OnLoaded() override {
        if (shops && materials.size() != 3) throw Error("buildings with shops need three materials: walls, trim, glow");
        if (!shops && materials.size() != 2) throw Error("buildings need two materials: walls and trim");
        if (colors.empty() || roofs.empty() || slates.empty() || storey <= 0 || frontage <= 0) {
            throw Error("buildings need colours, roofs, storeys and frontage");
        }
        if (!grid) grid = GetComponentInParent<StreetGrid>();
        if (!grid) throw Error("buildings need a street grid, named or above them");
        RandomStream random(seed);
        RandomStream details(seed + 7919);  // for the small things, which then leave the rest of each plan as it is
        const std::vector<Rect> blocks = grid->Blocks();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const std::vector<Plan> lot = PlanLot(grid->Lot(blocks[index]), random, details);
            if (std::ranges::find(skip, static_cast<float>(index)) != skip.end()) continue;
            Build(fmt::format("Block{}", index), lot, random);
        }
    }

    std::vector<Plan> PlanLot(const Rect& lot, RandomStream& random, RandomStream& details) const {
        const int across = std::clamp(RoundToInt(lot.size.x / frontage), 1, kMostAcross);
        const int deep = std::clamp(RoundToInt(lot.size.y / frontage), 1, kMostAcross);
        const Vec2 cell = lot.size / Vec2(across, deep);
        std::vector<Plan> planned;
        for (int i = 0; i < across; ++i) {
            for (int j = 0; j < deep; ++j) {
                const Vec2 middle = lot.min + cell * Vec2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
                const int storeys = std::max(1, RoundToInt(HeightAt(middle, random) / storey));
                const Vec2 foot = cell - kAlley;
                Plan& plan = planned.emplace_back();
                plan.base = Vec3(middle.x, grid->KerbHeight(), middle.y);
                plan.size = Vec3(foot.x, static_cast<float>(storeys) * storey, foot.y);
                plan.storey = storey;
                const std::vector<Color>& palette = storeys <= kMansardUpTo && !lowColors.empty() ? lowColors : colors;
                plan.wall = palette[random.Range(0, static_cast<int>(palette.size()))];
                plan.trim = trims.empty() ? trim : trims[random.Range(0, static_cast<int>(trims.size()))];
                plan.roof = roofs[random.Range(0, static_cast<int>(roofs.size()))];
                plan.onStreet = {i == 0, i == across - 1, j == 0, j == deep - 1};
                plan.pitched = storeys <= pitched;
                plan.shops = shops && !plan.pitched;
                if (plan.pitched) continue;
                if (storeys >= kMansardFrom && storeys <= kMansardUpTo && random.Chance(mansards)) {
                    plan.mansard = true;
                    plan.roof = slates[random.Range(0, static_cast<int>(slates.size()))];
                }
                // A band on every storey would cost a tower more than the rest of its front.
                plan.facade = static_cast<Facade>(random.Range(0, storeys <= kBandedUpTo ? 3 : 2));
                if (storeys <= kMansardUpTo && plan.facade != Facade::Fins && details.Chance(balconies)) {
                    plan.balconies = details.Chance(0.5f) ? Balconies::Middle : Balconies::Alternate;
                } else if (storeys <= kMansardUpTo && plan.shops && details.Chance(windowBoxes)) {
                    plan.flowers = kFlowers[details.Range(0, static_cast<int>(kFlowers.size()))];
                }
                const float setback = std::min(foot.x, foot.y) * random.Range(0.12f, 0.2f);
                if (storeys >= kCrownedFrom && random.Chance(kCrownChance) &&
                    std::min(foot.x, foot.y) - 2 * setback >= kNarrowestCrown) {
                    plan.setback = setback;
                    plan.crownFrom = RoundToInt(static_cast<float>(storeys) * random.Range(0.6f, 0.8f));
                }
            }
        }
        return planned;
    }

    float HeightAt(Vec2 place, RandomStream& random) const {
        const float chance = random.Range(0.55f, 1.0f);
        if (falloff <= 0) return Lerp(height.x, height.y, random.Range(0.0f, 1.0f));
        const float nearness = Clamp(1 - Length(place - peak) / falloff, 0, 1);
        return Lerp(height.x, height.y, nearness * chance);
    }

    void Build(std::string name, const std::vector<Plan>& planned, RandomStream& random) const {
        BuildingShapes::Meshes meshes;
        for (const Plan& plan : planned) BuildingShapes::AddBuilding(meshes, plan, random);
        GameObject& block = AddGeneratedChild(*this, std::move(name));
        block.transform().SetWorldPose(grid->transform().WorldPose());  // the plan is in the grid's space
        const Asset<Mesh> farMesh = meshes.far.BuildAsset();
        block.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.SetMesh(meshes.near.BuildAsset());
            renderer.SetMaterials(materials);
            renderer.farMesh = farMesh;
            renderer.farDistance = farDistance;
            renderer.cullDistance = cullDistance;
            renderer.isStatic = true;
            renderer.castShadows = castShadows;
        });
        AddMeshCollider(block, meshes.walls.BuildAsset());
    }

    std::vector<Asset<Material>> materials;  // walls, trim and, with shops, lit windows
    Ref<StreetGrid> grid;
    Vec2 height{12, 40};  // metres, the least and the most
    float storey = 4;     // metres; walls are whole storeys tall, and their windows' texture a storey square
    float frontage = 24;  // metres of street that one building takes, at most three to a side
    std::vector<Color> colors{{0.87f, 0.9f, 0.93f}};
    std::vector<Color> lowColors;  // for those of up to nine storeys, in place of `colors`
    Color trim{0.54f, 0.58f, 0.64f};
    std::vector<Color> trims;  // to draw from in place of `trim`
    float mansards = 0;        // the share of buildings of three to nine storeys with a mansard roof
    std::vector<Color> slates{{0.3f, 0.34f, 0.4f}, {0.36f, 0.33f, 0.35f}};  // of mansard roofs
    std::vector<Color> roofs{{0.42f, 0.44f, 0.47f}};                        // flat ones, and the tiles of pitched ones
    int pitched = 0;          // storeys of the tallest building with a roof of two slopes
    bool shops = false;       // on the ground floor of every front on a street
    std::vector<float> skip;  // blocks left empty, counted along x from the back row
    Vec2 peak;                // where the tallest stand, in the grid's space
    float falloff = 0;        // metres from the peak to the lowest; 0 mixes them everywhere
    float farDistance = 160;  // metres
    float cullDistance = 0;   // metres; 0 keeps a skyline in sight as far as it shows
    bool castShadows = true;
    float balconies = 0;    // the share of the flats of up to nine storeys, without fins, that have balconies
    float windowBoxes = 0;  // the share of the other flats over shops with flowers under their first floor's windows
    int seed = 1;
};

const Registered<Buildings> kTypes;

}  // namespace
}  // namespace dentwell
