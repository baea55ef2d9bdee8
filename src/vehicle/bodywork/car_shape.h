#pragma once

#include <map>
#include <vector>

#include "platform/core/curve.h"
#include "platform/geometry/mesh.h"

namespace dentwell {

/// The pieces of a body. Each mesh is in the car's own space, so that neighbours dent alike.
enum class BodyPiece {
    Body,
    Interior,
    Bonnet,
    Boot,
    FrontBumper,
    RearBumper,
    Windscreen,
    RearWindows,
    ReverseLamps,
    // Each right piece is followed by its mirror image.
    DoorRight,
    DoorLeft,
    DoorWindowRight,
    DoorWindowLeft,
    HeadlampRight,
    HeadlampLeft,
    BrakeLampRight,
    BrakeLampLeft,
    FrontTurnRight,
    FrontTurnLeft,
    RearTurnRight,
    RearTurnLeft,
};

/// A body mesh's material slots. Glass and lamps have only the first.
enum class Coat { Paint, Trim, Chrome };

/// A shape laid onto the body from one side: a lamp, a grille, a vent, a stripe. It is mirrored unless it is central.
struct Patch {
    enum class View { Front, Rear, Side, Top };

    View view = View::Front;
    /// Front and rear: shares of the half width and of the height from floor to belt. Side: shares of the length and
    /// of that height. Top: shares of the half width and of the length.
    Vec2 at;
    Vec2 size{0.2f};  // metres
    float slant = 0;  // metres by which the outer (or front) edge stands higher than the inner
    float taper = 1;  // the outer edge's height as a share of the inner's
    bool round = false;
    int bars = 0;  // bright bars across it
    Coat coat = Coat::Trim;
    Color color{0.07f, 0.07f, 0.08f};

    void Describe(Fields& fields);
};

/// A car's body, lofted from a side profile and a plan. Places along the car are shares of its length, from 0 at the
/// tail to 1 at the nose; everything else is in metres, with the origin on the ground between the axles.
class CarShape : public Resource {
public:
    float nose = 2;
    float tail = -1.9f;
    float width = 1.72f;
    float height = 1.45f;
    float floor = 0.22f;
    float wheelbase = 2.45f;
    float track = 1.48f;
    float wheelRadius = 0.32f;

    Curve belt;                                                 // the shoulder's height along the car
    Curve plan{{0, 0.93f}, {0.18f, 1}, {0.8f, 1}, {1, 0.92f}};  // its width, as a share of `width`
    float crown = 0.05f;                                        // how far bonnet and boot rise above the shoulder
    Vec2 sweep{0.13f, 0.2f};                                    // how far the corners are drawn back: rear, front
    Vec2 rake{0.05f, 0.08f};                                    // how far the ends lean in at the top: rear, front
    float endLift = 0.05f;                                      // of the floor at both ends

    Vec4 cabin{0.03f, 0.15f, 0.55f, 0.72f};  // foot and top of the rear window, top and foot of the windscreen
    float roofWidth = 0.7f;                  // as a share of `width`
    float roofDrop = 0.03f;                  // towards the rear
    Color roofTint = kWhite;
    Vec2 rearPillar{0.4f, 0.22f};      // its width at the belt and at the roof
    std::vector<float> pillars{0.4f};  // between the side windows, rear first; the door ends at the last
    bool panelled = false;             // no side windows behind the door
    bool open = false;                 // a roll cage in place of the glasshouse
    bool loadBed = false;              // in place of a boot lid

    float archGap = 0.06f;  // between tyre and arch; below 0 there are no arches
    float flare = 0.02f;    // how far the arches stand out
    Coat archCoat = Coat::Paint;
    Coat bumperCoat = Coat::Paint;

    std::vector<Patch> headlamps;
    std::vector<Patch> brakeLamps;
    Patch frontTurn;
    Patch rearTurn;
    Patch reverseLamp;
    std::vector<Patch> patches;          // everything else
    std::vector<float> exhausts{0.55f};  // as shares of the half width, negative on the left
    /// Modelled parts, such as a wing or a roof rack, and the piece each belongs to.
    std::map<BodyPiece, Asset<Mesh>> extras;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float ZAt(float share) const { return LerpUnclamped(tail, nose, share); }
    float ShareAt(float z) const { return InverseLerp(tail, nose, z); }
    /// Empty when this body has no such piece.
    Asset<Mesh> Piece(BodyPiece piece) const;
    /// The whole body in one coarse mesh, but for the pieces in `missing`: a mask of `1 << BodyPiece`.
    const Asset<Mesh>& FarVersion(std::uint32_t missing = 0) const;
    /// The driver's hip.
    Vec3 Seat() const;

private:
    std::map<BodyPiece, Asset<Mesh>> pieces;
    std::map<BodyPiece, Asset<Mesh>> farPieces;
    /// By the pieces they lack; the whole is made with the shape, the rest once a car of it loses them.
    mutable std::map<std::uint32_t, Asset<Mesh>> farVersions;
};

}  // namespace dentwell
