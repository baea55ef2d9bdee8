#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/node.h"

namespace dentwell {

class Fields;

/// `Outer` is the outside of a turn, and neither side of anything else.
enum class RoadSides { None, Left, Right, Both, Outer };

/// What a road sets for all its pieces, and a piece for itself alone.
struct RoadTrim {
    float width = 12;
    std::string surface = "asphalt";
    RoadSides rails = RoadSides::Both;
    RoadSides kerbs = RoadSides::Both;
    bool markings = true;
    bool supports = true;
    float bank = 0;   // degrees, into the turn; a straight leans to the right
    float ease = 25;  // metres at either end in which the bank may change towards the neighbour's

    void Describe(Fields& fields);
};

enum class PieceKind { Straight, Turn, WallRide, Kicker, Gap, Loop, Corkscrew, To };

/// One stretch of a road. docs/world.md has the notation.
struct RoadPiece : RoadTrim {
    PieceKind kind = PieceKind::Straight;
    float size = 0;  // the degrees of a turn, the radius of a loop, else the length on the map
    Vec3 to;
    std::optional<float> heading;  // degrees, on arriving at `to`
    std::optional<float> radius;
    std::optional<float> rise;
    std::optional<float> slope;  // degrees uphill at its end
    std::optional<float> shift;  // metres to the right
    float crest = 0;             // metres that its middle is raised
    bool left = false;           // a loop or a corkscrew goes round to the left
    std::string mark;            // names its start

    // Advice for whoever drives it by program.
    std::optional<float> speed;  // m/s
    float line = 0;              // metres right of the middle

    /// Loops, jumps and the like, whose shape a neighbour's bank must not disturb.
    bool IsStunt() const { return kind >= PieceKind::Kicker && kind <= PieceKind::Corkscrew; }
};

/// A road's shape as it is authored. It starts at the origin heading along z, or at the first of its `points`.
struct RoadLayout {
    RoadTrim trim;
    std::vector<Vec3> points;
    Node pieces;  // they follow the points
    bool closed = false;

    void Describe(Fields& fields);
    /// Throws at the line of a piece that makes no sense.
    std::vector<RoadPiece> ReadPieces() const;
};

}  // namespace dentwell
