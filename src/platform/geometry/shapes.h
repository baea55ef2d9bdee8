#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/geometry/mesh_builder.h"

/// The solids behind the generators that content names, for code that models something itself.
/// Unless it says otherwise, each is centred on the origin with y as its axis.
namespace dentwell::Shapes {

/// `bevel` cuts that much off every edge.
Mesh Box(Vec3 size, float bevel = 0);
/// A box without the sides that face along any of `hidden`: those that what it stands on or carries always covers.
Mesh OpenBox(Vec3 size, std::initializer_list<Vec3> hidden);
Mesh Sphere(float radius, int segments = 16);
/// A cone when `topRadius` is 0.
Mesh Cylinder(float radius, float topRadius, float height, int segments = 16);
/// `height` includes the caps.
Mesh Capsule(float radius, float height, int segments = 16);
Mesh Torus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 8);
/// Faces up, with vertices about `spacing` apart.
Mesh Plane(Vec2 size, float spacing);

/// Spins a profile of (radius, height) points about y. Going up the profile, the faces look away from the axis.
Mesh Lathe(std::span<const Vec2> profile, int segments = 16, float crease = kDefaultCrease, float degrees = 360);
/// Pulls an outline in x and y, of either winding, along z from -depth/2 to depth/2.
Mesh Extrusion(std::span<const Vec2> outline, float depth, float crease = kDefaultCrease);
/// A closed skin over rings of equally many points, of either winding, with both ends capped.
Mesh Loft(std::span<const std::vector<Vec3>> rings, float crease = kDefaultCrease);
/// A pipe through the points, with its ends capped.
Mesh Tube(std::span<const Vec3> path, float radius, int sides = 6);

}  // namespace dentwell::Shapes
