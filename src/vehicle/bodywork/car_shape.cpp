/*
 * Turns a car's measurements into meshes, and answers where its pieces and its driver are. Loading
 * checks the cabin, then has Coachwork build the pieces twice, near and far. Near pieces are
 * handed out one by one, while far ones are merged into a single mesh for each set of missing
 * pieces, built on demand and cached.
 */
#include "vehicle/bodywork/car_shape.h"

#include "platform/prelude.h"
#include "vehicle/bodywork/coachwork.h"

namespace dentwell {
namespace {

const Registered<CarShape> kTypes;

}  // namespace

void Patch::Describe(Fields& fields) {
    fields.Optional("view", view);
    fields.Required("at", at);
    fields.Required("size", size);
    fields.Optional("slant", slant);
    fields.Optional("taper", taper);
    fields.Optional("round", round);
    fields.Optional("bars", bars);
    fields.Optional("coat", coat);
    fields.Optional("color", color);
}

void CarShape::Describe(Fields& fields) {
    fields.Required("nose", nose);
    fields.Required("tail", tail);
    fields.Required("width", width);
    fields.Required("height", height);
    fields.Required("floor", floor);
    fields.Required("wheelbase", wheelbase);
    fields.Required("track", track);
    fields.Required("wheelRadius", wheelRadius);
    fields.Required("belt", belt);
    fields.Optional("plan", plan);
    fields.Optional("crown", crown);
    fields.Optional("sweep", sweep);
    fields.Optional("rake", rake);
    fields.Optional("endLift", endLift);
    // Four rising places along the car; OnLoaded refuses the shape if they are out of order.
    fields.Required("cabin", cabin);
    fields.Optional("roofWidth", roofWidth);
    fields.Optional("roofDrop", roofDrop);
    fields.Optional("roofTint", roofTint);
    fields.Optional("rearPillar", rearPillar);
    fields.Optional("pillars", pillars);
    fields.Optional("panelled", panelled);
    fields.Optional("open", open);
    fields.Optional("loadBed", loadBed);
    fields.Optional("archGap", archGap);
    fields.Optional("flare", flare);
    fields.Optional("archCoat", archCoat);
    fields.Optional("bumperCoat", bumperCoat);
    fields.Required("headlamps", headlamps);
    fields.Required("brakeLamps", brakeLamps);
    fields.Required("frontTurn", frontTurn);
    fields.Required("rearTurn", rearTurn);
    fields.Required("reverseLamp", reverseLamp);
    fields.Optional("patches", patches);
    fields.Optional("exhausts", exhausts);
    fields.Optional("extras", extras);
}

void CarShape::OnLoaded() {
    // Written as a negated condition so that a NaN fails too. Equal places also fail: 0.2, 0.4,
    // 0.4, 0.8 is refused.
    if (!(0 < cabin.x && cabin.x < cabin.y && cabin.y < cabin.z && cabin.z < cabin.w && cabin.w < 1)) {
        throw Error("the cabin's four places must rise between 0 and 1");
    }
    pieces = Coachwork(*this, Detail::Near).BuildPieces();
    farPieces = Coachwork(*this, Detail::Far).BuildPieces();
    // Cached versions were merged from the previous far pieces, so they go before the first new
    // one is built, here rather than on first use.
    farVersions.clear();
    FarVersion();
}

// Bit n of the mask leaves out the piece whose enum value is n, so a mask of 5 drops pieces 0 and
// 2. The result refers into the cache, which the next OnLoaded clears; copy the asset to keep it.
const Asset<Mesh>& CarShape::FarVersion(std::uint32_t missing) const {
    // Adds an empty entry for a new mask, which the test below then fills, even though the method
    // is const.
    Asset<Mesh>& version = farVersions[missing];
    if (!version) {
        MeshBuilder whole;
        for (const auto& [piece, mesh] : farPieces) {
            if ((missing & (1u << static_cast<unsigned>(piece))) == 0) whole.Append(*mesh);
        }
        version = whole.BuildAsset();
    }
    return version;
}

// Null means that this body has no such piece; BodyPanel then switches its object off.
Asset<Mesh> CarShape::Piece(BodyPiece piece) const {
    const auto found = pieces.find(piece);
    return found == pieces.end() ? nullptr : found->second;
}

Vec3 CarShape::Seat() const {
    constexpr float kHipBelowRoof = 0.92f, kHipBehindWindscreen = 0.48f;
    // Takes the place further forward of the two, so a short cabin can't push the seat back past
    // its rear limit.
    const float z = std::max(ZAt(cabin.z) - kHipBehindWindscreen, ZAt(cabin.y) + 0.2f);
    // A height of 1.4 over a floor of 0.2 puts the hip at 0.48. At a height of 1.0 the roof rule
    // would give 0.08, so the floor rule wins with 0.28.
    return {width * -0.2f, std::max(height - kHipBelowRoof, floor + 0.08f), z};
}

}  // namespace dentwell
