#include "platform/core/random.h"
#include "platform/geometry/mesh_builder.h"
#include "platform/geometry/shapes.h"
#include "platform/geometry/solid.h"
#include "platform/geometry/street_grid.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

constexpr int kWallSlot = 0;
constexpr int kTrimSlot = 1;
constexpr float kAlley = 1.5f;     // metres between neighbours
constexpr float kParapet = 1.2f;   // its height above the roof
constexpr float kOverhang = 0.4f;  // of the parapet beyond the walls
constexpr int kMostAcross = 3;     // buildings along a block's side

/// Fills the blocks of a street grid with buildings of many heights, one merged mesh for each block, taller towards
/// a peak if there is one.
class Buildings : public Component {
    void Describe(Fields& fields) override {
        fields.Required("materials", materials);
        fields.Optional("grid", grid);
        fields.Optional("height", height);
        fields.Optional("storey", storey);
        fields.Optional("frontage", frontage);
        fields.Optional("colors", colors);
        fields.Optional("trim", trim);
        fields.Optional("skip", skip);
        fields.Optional("peak", peak);
        fields.Optional("falloff", falloff);
        fields.Optional("farDistance", farDistance);
        fields.Optional("cullDistance", cullDistance);
        fields.Optional("seed", seed);
    }

    struct Building {
        Vec3 base;  // the middle of its foot
        Vec3 size;
        Color color;
    };

    void OnLoaded() override {
        if (materials.size() != 2) throw Error("buildings need two materials: walls and trim");
        if (colors.empty() || storey <= 0 || frontage <= 0) throw Error("buildings need colours, storeys and frontage");
        if (!grid) grid = GetComponentInParent<StreetGrid>();
        if (!grid) throw Error("buildings need a street grid, named or above them");
        RandomStream random(seed);
        const std::vector<Rect> blocks = grid->Blocks();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            const std::vector<Building> lot = Plan(grid->Lot(blocks[index]), random);
            if (std::ranges::find(skip, static_cast<float>(index)) != skip.end()) continue;
            Build(fmt::format("Block{}", index), lot, random);
        }
    }

    std::vector<Building> Plan(const Rect& lot, RandomStream& random) const {
        const int across = std::clamp(RoundToInt(lot.size.x / frontage), 1, kMostAcross);
        const int deep = std::clamp(RoundToInt(lot.size.y / frontage), 1, kMostAcross);
        const Vec2 cell = lot.size / Vec2(across, deep);
        std::vector<Building> planned;
        for (int i = 0; i < across; ++i) {
            for (int j = 0; j < deep; ++j) {
                const Vec2 middle = lot.min + cell * Vec2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
                const float storeys = std::max(1.0f, std::round(HeightAt(middle, random) / storey));
                const Vec2 foot = cell - kAlley;
                const Vec3 base(middle.x, grid->KerbHeight(), middle.y);
                planned.push_back({base,
                                   {foot.x, storeys * storey, foot.y},
                                   colors[random.Range(0, static_cast<int>(colors.size()))]});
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

    void Build(std::string name, const std::vector<Building>& planned, RandomStream& random) const {
        MeshBuilder near;
        MeshBuilder far;
        MeshBuilder walls;
        // What is drawn leaves out the faces that nobody sees: the foot on the pavement, the walls' top inside the
        // parapet, and from afar the parapet's underside.
        for (const Building& building : planned) {
            const Vec3 middle = building.base + Vec3(0, building.size.y / 2, 0);
            const Mesh sides = Shapes::OpenBox(building.size, {kUp, -kUp});
            for (MeshBuilder* builder : {&near, &far}) {
                builder->SetColor(building.color).SetSlot(kWallSlot).Append(sides, middle);
            }
            walls.Append(Shapes::Box(building.size), middle);
            const Vec3 top = building.base + Vec3(0, building.size.y, 0);
            const Vec3 rim(building.size.x + kOverhang, kParapet, building.size.z + kOverhang);
            near.SetColor(trim).SetSlot(kTrimSlot).Append(Shapes::Box(rim), top);
            far.SetColor(trim).SetSlot(kTrimSlot).Append(Shapes::OpenBox(rim, {-kUp}), top);
            // A plant room on the roof, off its middle.
            const Vec3 room(building.size.x * random.Range(0.25f, 0.45f), random.Range(2.5f, 4.5f),
                            building.size.z * random.Range(0.25f, 0.45f));
            const Vec3 offset(building.size.x * random.Range(-0.2f, 0.2f), room.y / 2,
                              building.size.z * random.Range(-0.2f, 0.2f));
            near.Append(Shapes::OpenBox(room, {-kUp}), top + offset);
        }
        GameObject& block = AddGeneratedChild(*this, std::move(name));
        block.transform().SetWorldPose(grid->transform().WorldPose());  // the plan is in the grid's space
        const Asset<Mesh> farMesh = far.BuildAsset();
        block.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.SetMesh(near.BuildAsset());
            renderer.SetMaterials(materials);
            renderer.farMesh = farMesh;
            renderer.farDistance = farDistance;
            renderer.cullDistance = cullDistance;
            renderer.isStatic = true;
        });
        AddMeshCollider(block, walls.BuildAsset());
    }

    std::vector<Asset<Material>> materials;  // walls, trim
    Ref<StreetGrid> grid;
    Vec2 height{12, 40};  // metres, the least and the most
    float storey = 4;     // metres; walls are whole storeys tall
    float frontage = 24;  // metres of street that one building takes, at most three to a side
    std::vector<Color> colors{{0.87f, 0.9f, 0.93f}};
    Color trim{0.54f, 0.58f, 0.64f};
    std::vector<float> skip;  // blocks left empty, counted along x from the back row
    Vec2 peak;                // where the tallest stand, in the grid's space
    float falloff = 0;        // metres from the peak to the lowest; 0 mixes them everywhere
    float farDistance = 160;  // metres
    float cullDistance = 0;   // metres; 0 keeps a skyline in sight as far as it shows
    int seed = 1;
};

const Registered<Buildings> kTypes;

}  // namespace
}  // namespace dentwell
