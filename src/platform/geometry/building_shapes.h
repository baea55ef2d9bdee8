#pragma once

#include <array>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/geometry/mesh_builder.h"

/// The buildings of a town, modelled from a plan: facades of storeys and window bays over a ground floor of shops or a
/// plinth, and a roof of their kind. Each is added to a mesh for near, one for afar, and one for its collider.
namespace dentwell::BuildingShapes {

inline constexpr int kWallSlot = 0;  // the windows' texture, in storey-sized cells
inline constexpr int kTrimSlot = 1;  // plain colour: plinths, cornices, roofs
inline constexpr int kGlowSlot = 2;  // lit shop windows and signs

/// What sets one facade apart from the next.
enum class Facade { Plain, Fins, Bands };  // in that order, as plans draw them

/// Where the balconies of the floors above the ground floor stand, on the fronts to a street.
enum class Balconies { None, Middle, Alternate };  // in the middle bay or two, or in every other bay

struct Plan {
    Vec3 base;  // the middle of its foot
    Vec3 size;  // whole storeys tall
    float storey = 4;
    Color wall;
    Color trim;
    Color roof;
    Facade facade = Facade::Plain;
    bool pitched = false;  // a house's roof instead of a flat one behind a parapet
    bool mansard = false;  // a roof of steep slopes with dormers over the walls of flats, instead of a parapet
    int crownFrom = 0;     // the storey from which the top steps in; 0 for none
    float setback = 0;     // metres on each side that it steps in by
    std::array<bool, 4> onStreet{};  // the sides towards -x, +x, -z and +z that front a street
    bool shops = false;              // on the ground floor of those sides, or else a plinth
    Balconies balconies = Balconies::None;
    std::optional<Color> flowers;  // in boxes under the windows of the first floor above the ground, if any
};

struct Meshes {
    MeshBuilder near;
    MeshBuilder far;
    MeshBuilder walls;  // for the collider
};

void AddBuilding(Meshes& meshes, const Plan& plan, RandomStream& random);

}  // namespace dentwell::BuildingShapes
