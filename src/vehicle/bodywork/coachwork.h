#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/geometry/mesh_builder.h"
#include "vehicle/bodywork/hull.h"

namespace dentwell {

/// Builds the meshes of a `CarShape`. It models the right half, and mirrors it at the end.
class Coachwork {
public:
    Coachwork(const CarShape& carShape, Detail levelOfDetail);

    std::map<BodyPiece, Asset<Mesh>> BuildPieces();

private:
    static constexpr Color kUnderside{0.045f, 0.045f, 0.05f};
    static constexpr Color kPlastic{0.12f, 0.125f, 0.135f};
    static constexpr Color kLining{0.42f, 0.41f, 0.42f};
    static constexpr Color kSteel{0.55f, 0.56f, 0.58f};

    /// What one quad of a grid is.
    struct Cell {
        BodyPiece piece = BodyPiece::Body;
        Coat coat = Coat::Paint;
        Color color = kWhite;
        bool lined = false;  // its back can be seen
    };

    /// It faces along `Cross(next column, next row)`.
    using Grid = std::vector<std::vector<SkinPoint>>;
    using Classify = std::function<std::optional<Cell>(int row, int column)>;

    struct SkinTriangle {
        std::array<Vec3, 3> corners;
        BodyPiece piece;
    };

    static Cell Coated(BodyPiece piece, Coat coat);
    static Cell Dark(BodyPiece piece, Color color) { return {piece, Coat::Trim, color}; }
    MeshBuilder& BuilderFor(const Cell& cell);
    void AddQuad(const Cell& cell, const std::array<SkinPoint, 4>& corners);
    void AddGrid(const Grid& grid, const Classify& classify);
    void AddGrid(const Grid& grid, const Cell& cell);
    /// A grid of the outer skin: it gets shut lines between its panels, and patches can land on it.
    void AddSkin(const Grid& grid, const Classify& classify);
    void AddShutLine(Vec3 from, Vec3 to, Vec3 normal);
    void AddBox(const Cell& cell, Vec3 center, Vec3 size, float bevel = 0, float pitch = 0);

    // coachwork_shell.cpp
    void AddShell();
    std::optional<Cell> ShellCell(float z, int column) const;
    void AddEnd(float z);
    void AddUnderside();
    void AddArch(float axle);

    // coachwork_glasshouse.cpp
    void AddGlasshouse();
    void AddScreen(float foot, float top, BodyPiece glass);
    void AddRollCage();

    // coachwork_fittings.cpp
    void AddLampsAndPatches();
    void AddPatch(const Patch& patch, std::optional<BodyPiece> lamp, float lift);
    void AddLamp(Patch patch, Patch::View view, BodyPiece lamp);
    void AddDoorFittings();
    void AddTray(float from, float to, float widthShare, const std::function<float(float z)>& floorAt, Color color);
    void AddCabin();
    void AddMechanics();
    void AddExhausts(MeshBuilder& body) const;

    const CarShape& shape;
    Detail detail;
    Hull hull;
    std::vector<float> stations;
    std::map<BodyPiece, MeshBuilder> halves;
    std::vector<SkinTriangle> skin;
};

}  // namespace dentwell
