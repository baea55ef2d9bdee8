/*
 * Gathers vertices and triangles into one mesh under a current colour and slot, until `Build`
 * hands it over and resets the builder. Flat faces are cut into triangles by clipping ears, while
 * surfaces are laid out as a grid in a builder of their own, smoothed there and then appended.
 * Shading works on any mesh: it brings together the corners that meet in one place, blends the
 * normals of faces that agree well enough, and makes anew just the vertices that differ.
 */
#include "platform/geometry/mesh_builder.h"

#include <numeric>
#include <unordered_map>
#include <utility>

#include "platform/core/error.h"

namespace dentwell {
namespace {

constexpr float kLeastDoubleArea = 1e-9f;  // square metres
constexpr float kWeldDistance = 1e-4f;     // metres

// Twice the signed area of the triangle, positive if it turns from +x towards +y: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Unlike `Normalized`, it keeps the direction of the tiny cross products of tiny triangles.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : kUp;
}

Vec3 PolygonNormal(std::span<const Vec3> corners) {
    Vec3 sum;
    // A fan from the first corner. In a hollow outline the triangles that fall outside count
    // negative, so the sum still faces the right way.
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return Direction(sum);
}

/// The distances along the longest row, which all rows share so that a texture does not shear.
std::vector<float> DistancesAlongRows(std::span<const std::vector<Vec3>> rows, std::size_t columns) {
    std::vector<float> distances(columns);
    for (std::size_t i = 1; i < columns; ++i) {
        float step = 0;
        // Takes the longest step at each column, from whichever row has it: steps of 1, 3 and 2, 1
        // give 0, 2, 5. The remainder leads a closed row back to its first point.
        for (const auto& row : rows) step = std::max(step, Distance(row[i - 1], row[i % row.size()]));
        distances[i] = distances[i - 1] + step;
    }
    return distances;
}

/// For each position, a number that it shares with those in the same place.
std::vector<std::uint32_t> Weld(std::span<const Vec3> positions) {
    std::unordered_map<std::uint64_t, std::uint32_t> firstAt;
    firstAt.reserve(positions.size());
    std::vector<std::uint32_t> places;
    for (const Vec3& position : positions) {
        std::uint64_t key = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Rounds to a grid, so 1.00002 and 1.00004 both count as 10000. Mixing before each
            // axis is added makes the order of the axes matter.
            key = (key ^ (key >> 29)) * 0x9e3779b97f4a7c15ULL + std::llrint(position[axis] / kWeldDistance);
        }
        // The number is the index of the first position with this key: places A, B, A give 0, 1,
        // 0.
        places.push_back(firstAt.try_emplace(key, places.size()).first->second);
    }
    return places;
}

struct Corner {
    Vec3 faceNormal;
    float angle = 0;
    // Points into the mesh's own index lists, for `Shade` to rewrite; they must not grow or move
    // while corners are in use.
    std::uint32_t* index = nullptr;
    std::uint32_t place = 0;
};

/// Every corner of every triangle, those in one place side by side.
std::vector<Corner> CornersByPlace(Mesh& mesh) {
    const std::vector<std::uint32_t> places = Weld(mesh.positions);
    std::vector<Corner> corners;
    for (auto& indices : mesh.slots) {
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // The triangle's first index; the remainders below go round within it. For i = 4 it is
            // 3, the next corner is 5 and the last is 3.
            const std::size_t first = i - i % 3;
            const Vec3 here = mesh.positions[indices[i]];
            const Vec3 toNext = mesh.positions[indices[first + (i + 1) % 3]] - here;
            const Vec3 toLast = mesh.positions[indices[first + (i + 2) % 3]] - here;
            const Vec3 normal = Cross(toNext, toLast);
            // Needs no unit vectors, and stays exact for very narrow and very wide angles.
            const float angle = std::atan2(Length(normal), Dot(toNext, toLast));
            corners.push_back({Direction(normal), angle, &indices[i], places[indices[i]]});
        }
    }
    // Stable, so that the new vertices come out in the same order each time.
    std::ranges::stable_sort(corners, {}, &Corner::place);
    return corners;
}

/// The vertex of `shaded`, from `first` on, that is vertex `index` of `source` with this normal; added if need be.
std::uint32_t ShareVertex(Mesh& shaded, std::size_t first, const Mesh& source, std::uint32_t index, Vec3 normal) {
    constexpr float kSameDirection = 0.9999f;
    // Positions need no comparing, as all vertices from `first` on belong to the same place. Those
    // with another texture coordinate or colour stay apart, which keeps texture seams.
    for (std::size_t i = first; i < shaded.positions.size(); ++i) {
        if (Dot(shaded.normals[i], normal) > kSameDirection &&
            (source.uvs.empty() || shaded.uvs[i] == source.uvs[index]) &&
            (source.colors.empty() || shaded.colors[i] == source.colors[index])) {
            return i;
        }
    }
    shaded.positions.push_back(source.positions[index]);
    shaded.normals.push_back(normal);
    if (!source.uvs.empty()) shaded.uvs.push_back(source.uvs[index]);
    if (!source.colors.empty()) shaded.colors.push_back(source.colors[index]);
    return shaded.positions.size() - 1;
}

}  // namespace

MeshBuilder& MeshBuilder::SetColor(Color paint) {
    color = paint;
    return *this;
}

MeshBuilder& MeshBuilder::SetSlot(int materialSlot) {
    if (materialSlot < 0) throw Error("a material slot cannot be negative");
    slot = materialSlot;
    return *this;
}

std::vector<MeshBuilder::Index>& MeshBuilder::Indices(std::size_t materialSlot) {
    // Slots skipped over are made too, and stay empty, so that a list's index remains its
    // material's. Growing the outer list ends earlier references to its lists.
    if (mesh.slots.size() <= materialSlot) mesh.slots.resize(materialSlot + 1);
    return mesh.slots[materialSlot];
}

// Writes to all four arrays, so that they stay equally long and one index serves them all.
MeshBuilder::Index MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
    return mesh.positions.size() - 1;
}

void MeshBuilder::Triangle(Index a, Index b, Index c) {
    const std::vector<Vec3>& at = mesh.positions;
    // Drops slivers, such as the half of a quad whose two corners coincide at a pole; their
    // vertices stay.
    if (Length(Cross(at[b] - at[a], at[c] - at[a])) < kLeastDoubleArea) return;
    std::vector<Index>& indices = Indices(slot);
    indices.insert(indices.end(), {a, b, c});
}

// Corners go in order around the edge, and the cut runs from a to c.
void MeshBuilder::Quad(Index a, Index b, Index c, Index d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Face(std::span<const Vec3> corners) {
    const Vec3 normal = PolygonNormal(corners);
    // A nearly level face has no usable cross product with up, so it takes a fixed direction.
    const Vec3 across = std::abs(normal.y) > 0.999f ? kRight : Normalized(Cross(normal, kUp));
    const Vec3 along = Cross(across, normal);
    const Index first = mesh.positions.size();
    for (const Vec3& corner : corners) Vertex(corner, normal, {Dot(corner, across), Dot(corner, along)});
    // The texture coordinates are the corners laid flat, in metres, so they serve as the outline
    // too.
    const std::vector<Index> cut = Triangulate(std::span(mesh.uvs).subspan(first));
    for (std::size_t i = 0; i < cut.size(); i += 3) Triangle(first + cut[i], first + cut[i + 1], first + cut[i + 2]);
}

void MeshBuilder::Surface(std::span<const std::vector<Vec3>> rows, bool closed) {
    if (rows.size() < 2 || rows[0].size() < 2) throw Error("a surface needs two rows of two points");
    const std::size_t count = rows[0].size();
    if (std::ranges::any_of(rows, [&](const auto& row) { return row.size() != count; })) {
        throw Error("the rows of a surface must have equally many points");
    }
    // A closed surface repeats its first column, so that the texture runs on to the full length
    // instead of back to 0: 8 points make 9 columns.
    const Index columns = count + (closed ? 1 : 0);
    const std::vector<float> across = DistancesAlongRows(rows, columns);
    // On its own, so that smoothing leaves alone what was built before; `Append` then applies the
    // current colour and slot.
    MeshBuilder skin;
    float along = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0) along += Distance(rows[row - 1][0], rows[row][0]);
        for (Index column = 0; column < columns; ++column) {
            // The normal only fills the place until `Shade` works out the real one.
            const Index added = skin.Vertex(rows[row][column % count], kUp, {across[column], along});
            // Joins this point to the column and row before it: with 3 columns, vertex 4 closes
            // the quad 0, 3, 4, 1.
            if (row > 0 && column > 0) skin.Quad(added - columns - 1, added - 1, added, added - columns);
        }
    }
    Shade(skin.mesh, kSmooth);
    Append(skin.mesh);
}

// The part must not be this builder's own mesh, whose arrays grow while the part's are read; hence
// the copy in `Mirror`.
void MeshBuilder::Append(const Mesh& part, const Mat4& placement) {
    const glm::mat3 linear(placement);
    // The inverse transpose keeps normals square to their faces when the scale is uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    // A mirroring placement turns triangles inside out, so their last two corners are swapped back
    // below.
    const bool mirrored = glm::determinant(linear) < 0;
    const Index first = mesh.positions.size();
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        mesh.positions.emplace_back(placement * Vec4(part.positions[i], 1));
        mesh.normals.push_back(part.normals.empty() ? kUp : Direction(forNormals * part.normals[i]));
        mesh.uvs.push_back(part.uvs.empty() ? Vec2() : part.uvs[i]);
        mesh.colors.push_back(part.colors.empty() ? color : part.colors[i] * color);
    }
    for (std::size_t partSlot = 0; partSlot < part.slots.size(); ++partSlot) {
        const std::vector<Index>& from = part.slots[partSlot];
        // The part's slots are counted from the current one: its slot 1 goes to 3 if the current
        // slot is 2.
        std::vector<Index>& to = Indices(slot + partSlot);
        for (std::size_t i = 0; i < from.size(); i += 3) {
            to.push_back(first + from[i]);
            to.push_back(first + from[i + (mirrored ? 2 : 1)]);
            to.push_back(first + from[i + (mirrored ? 1 : 2)]);
        }
    }
}

void MeshBuilder::Append(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale) {
    Append(part, Placement(position, rotation, scale));
}

// Adds a reflection in the plane through the origin, square to the axis, and keeps the original:
// along x, (3, 1, 0) gains (-3, 1, 0).
void MeshBuilder::Mirror(Vec3 axis) {
    const Vec3 normal = Normalized(axis);
    // The mesh already bears its colours and slots; without white and slot 0, the copy would be
    // tinted and shifted a second time.
    const Color keptColor = std::exchange(color, kWhite);
    const std::size_t keptSlot = std::exchange(slot, 0);
    Append(Mesh(mesh), Mat4(glm::mat3(1) - 2.0f * glm::outerProduct(normal, normal)));
    color = keptColor;
    slot = keptSlot;
}

Mesh MeshBuilder::Build() {
    Mesh built = std::move(mesh);
    *this = MeshBuilder();
    // Even an empty mesh has one slot.
    if (built.slots.empty()) built.slots.emplace_back();
    built.MarkChanged();
    return built;
}

Asset<Mesh> MeshBuilder::BuildAsset() {
    Mesh built = Build();
    built.FreeSpareRoom();
    return MakeAsset<Mesh>(std::move(built));
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation scales along the part's own axes, before it is turned
    // and moved.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

// Does not read the old normals, and drops vertices that no triangle uses.
void Shade(Mesh& mesh, float creaseDegrees) {
    constexpr float kSlack = 1e-4f;  // so that rounding never splits a flat face
    const float leastAgreement = std::cos(creaseDegrees * kDegToRad) - kSlack;
    const std::vector<Corner> corners = CornersByPlace(mesh);
    Mesh shaded;
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last = std::find_if(first, corners.end(), [&](const Corner& c) { return c.place != first->place; });
        const std::span<const Corner> fan(first, last);
        const std::size_t firstVertex = shaded.positions.size();
        for (const Corner& corner : fan) {
            Vec3 sum;
            for (const Corner& other : fan) {
                // Each face is compared with this corner's own, not with a running blend.
                // Weighting by angle makes the cut of a face irrelevant: two halves of 45 degrees
                // count as much as one corner of 90.
                if (Dot(corner.faceNormal, other.faceNormal) >= leastAgreement) sum += other.faceNormal * other.angle;
            }
            *corner.index = ShareVertex(shaded, firstVertex, mesh, *corner.index, Direction(sum));
        }
        first = last;
    }
    // The index lists stay, as they were rewritten in place through the corners.
    mesh.positions = std::move(shaded.positions);
    mesh.normals = std::move(shaded.normals);
    mesh.uvs = std::move(shaded.uvs);
    mesh.colors = std::move(shaded.colors);
    mesh.MarkChanged();
}

// Takes simple outlines of either winding, and gives two triangles fewer than there are corners,
// in the outline's own order: a square gives 3, 0, 1 and 3, 1, 2.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Multiplying each turn by this lets one test serve both windings.
    const float winding = Sign(area);
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto around = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t i) {
        const auto ear = around(i);
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Turn(a, b, c) * winding > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   // Corners are left out by position, not index, so a point that occurs twice in
                   // the outline does not block its own ear.
                   return p != a && p != b && p != c && Turn(a, b, p) * winding >= 0 && Turn(b, c, p) * winding >= 0 &&
                          Turn(c, a, p) * winding >= 0;
               });
    };

    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        // An outline that has no area left, or crosses itself, may have no ear: then its last corner goes.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(tip)) ++tip;
        for (const std::uint32_t index : around(tip)) triangles.push_back(index);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

}  // namespace dentwell
