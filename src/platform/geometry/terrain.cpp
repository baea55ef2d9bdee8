/*
 * Generates a height map on first use, answers height and normal queries from it, and on loading
 * builds the ground's collider and its drawn cells. `TerrainMesher` makes one full mesh to collide
 * with and, for each cell, a fine and a coarse version to draw. Its single builder serves them one
 * after another, each finished by `BuildAsset` before the next begins. World points reach the data
 * through `ToMap`, which measures from `Corner`.
 */
#include "platform/geometry/terrain.h"

#include "platform/geometry/mesh_builder.h"
#include "platform/geometry/solid.h"
#include "platform/geometry/terrain_recipe.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

namespace dentwell {
namespace {

constexpr int kQuadsPerCell = 16;
constexpr float kCellsToFarVersion = 2.5f;

using GridPoint = glm::ivec2;

class TerrainMesher {
public:
    TerrainMesher(const TerrainData& heights, const TerrainRecipe& recipe)
        : data(heights), colors(recipe.CornerColors(heights)), faceted(recipe.faceted) {}

    Asset<Mesh> Whole() {
        AddGrid(GridPoint(0), GridPoint(data.resolution), 1);
        return builder.BuildAsset();
    }

    /// A cell of quads `stride` grid steps wide, with a skirt that hides the cracks to a neighbour of another stride.
    Asset<Mesh> Cell(GridPoint first, int stride) {
        const GridPoint last = glm::min(first + kQuadsPerCell, data.resolution);
        if (faceted) {
            AddFacets(first, last, stride);
        } else {
            AddGrid(first, last, stride);
        }
        // The corners go round the cell in the order that makes the skirts face outwards; the
        // opposite order would turn them inwards.
        const std::array<GridPoint, 4> corners{{first, {last.x, first.y}, last, {first.x, last.y}}};
        for (std::size_t side = 0; side < corners.size(); ++side)
            AddSkirt(corners[side], corners[(side + 1) % 4], stride);
        return builder.BuildAsset();
    }

private:
    Vec3 Position(GridPoint at) const {
        const Vec2 point = Vec2(at) * data.Spacing() - data.size / 2.0f;
        return {point.x, data.Height(at.x, at.y), point.y};
    }
    // Row by row, with one corner more than there are quads: at a resolution of 64, corner (3, 2)
    // is 2 * 65 + 3 = 133.
    Color ColorAt(GridPoint at) const { return colors[at.y * (data.resolution + 1) + at.x]; }

    MeshBuilder::Index AddVertex(GridPoint at, float lowered = 0) {
        const Vec2 onMap = Vec2(at) * data.Spacing();
        return builder.SetColor(ColorAt(at)).Vertex(Position(at) - kUp * lowered, data.NormalAt(onMap), onMap);
    }

    void AddGrid(GridPoint first, GridPoint last, int stride) {
        const int perRow = (last.x - first.x) / stride + 1;
        for (int row = first.y; row <= last.y; row += stride) {
            for (int column = first.x; column <= last.x; column += stride) {
                const MeshBuilder::Index added = AddVertex({column, row});
                if (row == first.y || column == first.x) continue;
                builder.Quad(added - 1, added, added - perRow, added - perRow - 1);
            }
        }
    }

    void AddFacets(GridPoint first, GridPoint last, int stride) {
        const auto facet = [&](GridPoint a, GridPoint b, GridPoint c) {
            const Vec3 normal = Normalized(Cross(Position(b) - Position(a), Position(c) - Position(a)));
            builder.SetColor((ColorAt(a) + ColorAt(b) + ColorAt(c)) * (1.0f / 3));
            MeshBuilder::Index added = 0;
            // Each triangle gets three vertices of its own, since shared ones could not carry a
            // separate normal and colour for each facet.
            for (const GridPoint& at : {a, b, c})
                added = builder.Vertex(Position(at), normal, Vec2(at) * data.Spacing());
            builder.Triangle(added - 2, added - 1, added);
        };
        for (int row = first.y; row < last.y; row += stride) {
            for (int column = first.x; column < last.x; column += stride) {
                facet({column, row}, {column, row + stride}, {column + stride, row});
                facet({column + stride, row}, {column, row + stride}, {column + stride, row + stride});
            }
        }
    }

    /// Only where the fine edge stands above the coarse one, or the other way round, and as one triangle each time.
    void AddSkirt(GridPoint from, GridPoint to, int stride) {
        const GridPoint step = glm::sign(to - from);
        // Takes two grid steps at a time, one coarse quad, so a side must be an even number of
        // steps long or `at` would pass `to` and never meet it.
        for (GridPoint at = from; at != to; at += 2 * step) {
            const float bulge = Position(at + step).y - (Position(at).y + Position(at + 2 * step).y) / 2;
            // The version with the higher edge closes the gap. With ends at 2 and 4 and a middle
            // at 3.5 the bulge is 0.5, so the fine cell draws the triangle and the coarse one
            // skips it; at 2.5 it is the other way round.
            if (stride == 1 ? bulge <= 0 : bulge >= 0) continue;
            const MeshBuilder::Index start = AddVertex(at), middle = AddVertex(at + step),
                                     end = AddVertex(at + 2 * step);
            builder.Triangle(start, bulge > 0 ? middle : end, bulge > 0 ? end : middle);
        }
    }

    const TerrainData& data;
    std::vector<Color> colors;
    bool faceted;
    MeshBuilder builder;
};

}  // namespace

Terrain::Terrain() : recipe(std::make_unique<TerrainRecipe>()) {}
// Stands here because `unique_ptr` needs the complete `TerrainRecipe` to delete it, and the header
// only declares that type.
Terrain::~Terrain() = default;

void Terrain::Describe(Fields& fields) { recipe->Describe(fields); }

const TerrainData& Terrain::Data() {
    // Empty heights mean not generated yet, so a query may come before `OnLoaded`. The position is
    // read only this once.
    if (data.heights.empty()) data = recipe->Generate(transform().Position());
    return data;
}

Vec3 Terrain::Corner() const { return transform().Position() - Vec3(recipe->size.x, 0, recipe->size.y) / 2.0f; }

// With a size of 200 and the object at x = 50, the corner lies at -50, and a world x of 60 becomes
// 110 on the map.
Vec2 Terrain::ToMap(Vec3 point) const {
    const Vec3 offset = point - Corner();
    return {offset.x, offset.z};
}

float Terrain::HeightAt(Vec3 point) { return Corner().y + Data().HeightAt(ToMap(point)); }

Vec3 Terrain::NormalAt(Vec3 point) { return Data().NormalAt(ToMap(point)); }

void Terrain::OnLoaded() {
    TerrainMesher mesher(Data(), *recipe);
    if (recipe->solid) AddMeshCollider(gameObject(), mesher.Whole());
    // Reads `data` directly, which is filled by the call to `Data()` above. With a spacing of 2 m
    // a cell is 32 m wide, and its far mesh takes over at 80 m unless the recipe sets a distance.
    const float cellSize = kQuadsPerCell * std::max(data.Spacing().x, data.Spacing().y);
    GameObject& cells = AddGeneratedChild(*this, "TerrainCells");
    for (int row = 0; row < data.resolution; row += kQuadsPerCell) {
        for (int column = 0; column < data.resolution; column += kQuadsPerCell) {
            cells.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
                renderer.SetMesh(mesher.Cell({column, row}, 1));
                renderer.SetMaterials({recipe->material});
                renderer.farMesh = mesher.Cell({column, row}, 2);
                renderer.farDistance = recipe->farDistance > 0 ? recipe->farDistance : kCellsToFarVersion * cellSize;
                renderer.castShadows = recipe->castShadows;
                renderer.isStatic = true;
            });
        }
    }
}

const Registered<Terrain> kTypes;

}  // namespace dentwell
