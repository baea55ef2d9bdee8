/*
 * Reads a road's notation into a flat list of pieces for the path to lay end to end. Each piece
 * starts as a copy of the road's trim, takes the defaults of its kind, and then whatever its node
 * sets, before it is checked. Points become pieces of kind `To` ahead of the written ones, without
 * passing through those defaults and checks.
 */
#include "platform/geometry/road/road_layout.h"

#include "platform/content/fields.h"
#include "platform/content/parameters.h"
#include "platform/core/error.h"

namespace dentwell {
namespace {

// `ReadPiece` takes the first of these keys that the node has, so the order decides if a node has
// two.
constexpr std::array<std::pair<std::string_view, PieceKind>, 8> kKinds{{
    {"straight", PieceKind::Straight},
    {"turn", PieceKind::Turn},
    {"wallride", PieceKind::WallRide},
    {"kicker", PieceKind::Kicker},
    {"gap", PieceKind::Gap},
    {"loop", PieceKind::Loop},
    {"corkscrew", PieceKind::Corkscrew},
    {"to", PieceKind::To},
}};

constexpr float kSteepestSlope = 80;  // degrees
constexpr float kDefaultTurnRadius = 50;

// Must run before the fields are read, or it would overwrite what the author set. The road's own
// bank survives for turns and `To` pieces, while a wallride replaces it and the other kinds lie
// flat unless they say otherwise.
void SetDefaultsOfKind(RoadPiece& piece) {
    if (piece.kind == PieceKind::Turn || piece.kind == PieceKind::WallRide) {
        piece.radius = kDefaultTurnRadius;
    } else if (piece.kind != PieceKind::To) {
        piece.bank = 0;
    }
    if (piece.kind == PieceKind::WallRide) {
        piece.bank = 65;
        piece.ease = 45;
    } else if (piece.kind == PieceKind::Kicker) {
        piece.slope = 12;
        piece.surface = "ramp";
    } else if (piece.kind == PieceKind::Gap) {
        piece.rise = 0;
    } else if (piece.kind == PieceKind::Corkscrew) {
        piece.radius = 9;
    }
}

/// Only the fields that the kind of piece heeds, so that any other is reported.
Fields FieldsOf(RoadPiece& piece, std::string_view kindName) {
    const PieceKind kind = piece.kind;
    const bool turns = kind == PieceKind::Turn || kind == PieceKind::WallRide;
    const bool overhead = kind == PieceKind::Loop || kind == PieceKind::Corkscrew;
    Fields fields;
    piece.Describe(fields);
    fields.Optional("mark", piece.mark);
    fields.Optional("speed", piece.speed);
    fields.Optional("line", piece.line);
    if (kind == PieceKind::To) {
        fields.Required(kindName, piece.to);
        fields.Optional("heading", piece.heading);
    } else {
        // The key that names the kind also holds its size, so `turn` with 90 sets `size` to 90.
        fields.Required(kindName, piece.size);
    }
    if (overhead) {
        fields.Optional("left", piece.left);
    } else {
        fields.Optional("slope", piece.slope);
        fields.Optional("crest", piece.crest);
    }
    if (!overhead && kind != PieceKind::To) fields.Optional("rise", piece.rise);
    if (turns || kind == PieceKind::Corkscrew) {
        fields.Optional("radius", piece.radius);
    } else if (kind != PieceKind::To) {
        fields.Optional("shift", piece.shift);
    }
    return fields;
}

void CheckPiece(const RoadPiece& piece, const Node& node) {
    const bool turns = piece.kind == PieceKind::Turn || piece.kind == PieceKind::WallRide;
    // A turn may be negative, which goes to the left, so zero alone is refused; any other length
    // must be positive.
    if (piece.kind != PieceKind::To && (turns ? piece.size == 0 : piece.size <= 0))
        node.Fail("the piece has no length");
    if (piece.width <= 0) node.Fail("the piece has no width");
    // A turn no wider than half the road would fold its inner edge over itself: at a width of 12,
    // the radius must be above 6. A corkscrew's need only be above 0.
    if (piece.radius && *piece.radius <= (turns ? piece.width / 2 : 0)) node.Fail("the radius is too small");
    if (std::abs(piece.slope.value_or(0)) > kSteepestSlope) node.Fail("the slope is too steep");
}

RoadPiece ReadPiece(const Node& node, const RoadTrim& trim) {
    const auto kind = std::ranges::find_if(kKinds, [&](const auto& named) { return node.Has(named.first); });
    if (kind == kKinds.end()) node.Fail("a piece is a straight, turn, wallride, kicker, gap, loop, corkscrew or to");
    RoadPiece piece{trim, kind->second};
    SetDefaultsOfKind(piece);
    detail::ReadRecord(node, FieldsOf(piece, kind->first), {});
    CheckPiece(piece, node);
    return piece;
}

}  // namespace

void RoadTrim::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("surface", surface);
    fields.Optional("rails", rails);
    fields.Optional("kerbs", kerbs);
    fields.Optional("markings", markings);
    fields.Optional("supports", supports);
    fields.Optional("bank", bank);
    fields.Optional("ease", ease);
}

void RoadLayout::Describe(Fields& fields) {
    trim.Describe(fields);
    fields.Optional("points", points);
    fields.Optional("pieces", pieces);
    fields.Optional("closed", closed);
}

std::vector<RoadPiece> RoadLayout::ReadPieces() const {
    std::vector<RoadPiece> all;
    // The first point is where the road starts, not a piece, so four points make three pieces and
    // a single point makes none.
    for (std::size_t i = 1; i < points.size(); ++i) all.push_back({trim, PieceKind::To, 0, points[i]});
    for (const Node& node : Parameters::Unroll(pieces)) all.push_back(ReadPiece(node, trim));
    if (all.empty()) throw Error("a road needs pieces, or two points");
    return all;
}

}  // namespace dentwell
