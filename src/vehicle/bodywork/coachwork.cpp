/*
 * Models the right half of a car as surfaces sorted into one mesh builder per piece, then turns
 * them into whole, shaded meshes. The constructor does the modelling, and its order matters: the
 * outer shape comes first, because AddSkin also records opaque triangles in `skin`, and lamps and
 * patches are later dropped onto that record. Quads go through AddQuad, which has BuilderFor pick
 * the builder and set its slot and colour. BuildPieces then joins each half to its mirror image
 * and adds the parts that are given for the whole car.
 */
#include "vehicle/bodywork/coachwork.h"

#include "platform/geometry/shapes.h"

namespace dentwell {
namespace {

constexpr float kCrease = 38;  // degrees

// Meant for the keys of `halves`, which are never left pieces: one of those would pass too.
bool IsRightPiece(BodyPiece piece) { return piece >= BodyPiece::DoorRight; }

bool IsGlass(BodyPiece piece) {
    return piece == BodyPiece::Windscreen || piece == BodyPiece::RearWindows || piece == BodyPiece::DoorWindowRight;
}

}  // namespace

// The shape is held by reference and must outlive this object. `hull` is declared before
// `stations`, so it is ready when they are asked of it.
Coachwork::Coachwork(const CarShape& carShape, Detail levelOfDetail)
    : shape(carShape), detail(levelOfDetail), hull(carShape), stations(hull.Stations(levelOfDetail)) {
    AddShell();
    AddEnd(shape.nose);
    AddEnd(shape.tail);
    AddUnderside();
    if (shape.open) {
        AddRollCage();
    } else {
        AddGlasshouse();
    }
    AddLampsAndPatches();
    AddCabin();
    if (detail == Detail::Far) return;
    AddArch(shape.wheelbase / 2);
    AddArch(shape.wheelbase / -2);
    AddDoorFittings();
    AddMechanics();
}

std::map<BodyPiece, Asset<Mesh>> Coachwork::BuildPieces() {
    std::map<BodyPiece, MeshBuilder> wholes;
    for (auto& [piece, builder] : halves) {
        const Mesh half = builder.Build();
        // DoorRight's mirror image goes to DoorLeft, the next enumerator. A piece without a side,
        // such as Body, takes both halves itself.
        const BodyPiece mirrored = IsRightPiece(piece) ? static_cast<BodyPiece>(static_cast<int>(piece) + 1) : piece;
        wholes[piece].Append(half);
        wholes[mirrored].Append(half, {}, {}, {-1, 1, 1});
    }
    // Exhausts and extras come after the mirroring, or each would appear twice.
    if (detail == Detail::Near) AddExhausts(wholes[BodyPiece::Body]);
    for (const auto& [piece, extra] : shape.extras) wholes[piece].SetSlot(0).SetColor(kWhite).Append(*extra);

    std::map<BodyPiece, Asset<Mesh>> pieces;
    for (auto& [piece, builder] : wholes) {
        Mesh mesh = builder.Build();
        if (mesh.TriangleCount() == 0) continue;
        Shade(mesh, kCrease);
        mesh.MarkChanged();
        pieces[piece] = MakeAsset<Mesh>(std::move(mesh));
    }
    return pieces;
}

Coachwork::Cell Coachwork::Coated(BodyPiece piece, Coat coat) {
    return {piece, coat, coat == Coat::Trim ? kPlastic : kWhite};
}

MeshBuilder& Coachwork::BuilderFor(const Cell& cell) {
    constexpr Color kFarGlass{0.08f, 0.11f, 0.15f};
    // A door's window goes with the door.
    if (detail == Detail::Far && IsGlass(cell.piece)) {
        const BodyPiece piece = cell.piece == BodyPiece::DoorWindowRight ? BodyPiece::DoorRight : BodyPiece::Body;
        // The new cell's piece is not glass, so this calls itself once at most. Dark glass shares
        // the chrome slot.
        return BuilderFor({piece, Coat::Chrome, kFarGlass});
    }
    // Slot and colour stay set on a builder that many cells share, so they are set anew for each
    // one.
    return halves[cell.piece].SetSlot(static_cast<int>(cell.coat)).SetColor(cell.color);
}

void Coachwork::AddQuad(const Cell& cell, const std::array<SkinPoint, 4>& corners) {
    MeshBuilder& builder = BuilderFor(cell);
    std::array<MeshBuilder::Index, 4> indices{};
    for (std::size_t i = 0; i < 4; ++i) indices[i] = builder.Vertex(corners[i].position, kUp, corners[i].uv);
    builder.Quad(indices[0], indices[1], indices[2], indices[3]);
    // The reversed corners make the back face the other way. Its own cell is not lined, which ends
    // the recursion.
    if (cell.lined && detail == Detail::Near) {
        // Pulled in a little, so that the two faces share no vertex and keep their own normals when dented.
        std::array<SkinPoint, 4> back{corners[3], corners[2], corners[1], corners[0]};
        const Vec3 core(0, shape.belt.Evaluate(0.5f) * 0.7f, 0);
        for (SkinPoint& corner : back) corner.position = MoveTowards(corner.position, core, 0.012f);
        AddQuad(Dark(cell.piece, kLining), back);
    }
}

void Coachwork::AddGrid(const Grid& grid, const Classify& classify) {
    for (int row = 0; row + 1 < std::ssize(grid); ++row) {
        for (int column = 0; column + 1 < std::ssize(grid[row]); ++column) {
            // An empty cell leaves a hole. Rows must be equally long, as the next row is read at
            // this row's columns.
            if (const auto cell = classify(row, column)) {
                AddQuad(*cell,
                        {grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]});
            }
        }
    }
}

void Coachwork::AddGrid(const Grid& grid, const Cell& cell) {
    AddGrid(grid, [&](int, int) { return cell; });
}

void Coachwork::AddSkin(const Grid& grid, const Classify& classify) {
    AddGrid(grid, classify);
    for (int row = 0; row + 1 < std::ssize(grid); ++row) {
        for (int column = 0; column + 1 < std::ssize(grid[row]); ++column) {
            const auto cell = classify(row, column);
            // Glass stays out of `skin`, so patches cannot land on a window.
            if (!cell || IsGlass(cell->piece)) continue;
            const Vec3 a = grid[row][column].position, b = grid[row][column + 1].position;
            const Vec3 c = grid[row + 1][column + 1].position, d = grid[row + 1][column].position;
            skin.push_back({{a, b, c}, cell->piece});
            skin.push_back({{a, c, d}, cell->piece});

            const auto partsFrom = [&](const std::optional<Cell>& next) {
                return detail == Detail::Near && next && next->piece != cell->piece && !IsGlass(next->piece);
            };
            // The cross product of the diagonals still gives a direction when one edge has shrunk
            // to a point.
            const Vec3 normal = Normalized(Cross(c - a, d - b) * 1e3f);
            // Looking only at the next column and the next row draws each border once.
            if (column + 2 < std::ssize(grid[row]) && partsFrom(classify(row, column + 1))) AddShutLine(b, c, normal);
            if (row + 2 < std::ssize(grid) && partsFrom(classify(row + 1, column))) AddShutLine(c, d, normal);
        }
    }
}

void Coachwork::AddShutLine(Vec3 from, Vec3 to, Vec3 normal) {
    constexpr float kHalfWidth = 0.005f, kLift = 0.003f;
    // Built from the normal, `across` keeps the strip facing outwards whichever way the edge runs.
    const Vec3 across = Normalized(Cross(normal, to - from)) * kHalfWidth, lift = normal * kLift;
    AddQuad({BodyPiece::Body, Coat::Paint, {0.25f, 0.25f, 0.25f}},
            {{{from + lift - across}, {to + lift - across}, {to + lift + across}, {from + lift + across}}});
}

void Coachwork::AddBox(const Cell& cell, Vec3 center, Vec3 size, float bevel, float pitch) {
    BuilderFor(cell).Append(Shapes::Box(size, bevel), center, Euler(pitch, 0, 0));
}

}  // namespace dentwell
