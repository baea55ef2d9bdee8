#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/geometry/mesh.h"

namespace dentwell {

/// Crease angles for `Shade`: faces that meet at more than so many degrees keep a sharp edge between them.
inline constexpr float kFaceted = 0;
inline constexpr float kDefaultCrease = 40;
inline constexpr float kSmooth = 180;

/// Collects triangles into a mesh. Corners go clockwise, seen from outside; texture coordinates are in metres.
/// Whatever is added takes the current colour and slot.
class MeshBuilder {
public:
    using Index = std::uint32_t;

    MeshBuilder& SetColor(Color paint);
    MeshBuilder& SetSlot(int materialSlot);

    Index Vertex(Vec3 position, Vec3 normal = kUp, Vec2 uv = {});
    /// Triangles without area are dropped, so rows may shrink to a point.
    void Triangle(Index a, Index b, Index c);
    void Quad(Index a, Index b, Index c, Index d);

    /// A flat polygon, convex or not, with vertices of its own.
    void Face(std::span<const Vec3> corners);
    void Face(std::initializer_list<Vec3> corners) { Face(std::span(corners.begin(), corners.size())); }
    /// A smooth skin over rows of equally many points. It faces up when each row runs to the right and the next one
    /// lies further forward. `closed` joins the end of each row to its start.
    void Surface(std::span<const std::vector<Vec3>> rows, bool closed = false);
    /// Adds a mesh, tinted by the current colour, with its slots counted from the current one. `placement` may mirror.
    void Append(const Mesh& part, const Mat4& placement = Mat4(1));
    void Append(const Mesh& part, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
    /// Adds the mirror image of everything so far, in the plane through the origin that `axis` stands on.
    void Mirror(Vec3 axis = kRight);

    bool IsEmpty() const { return mesh.positions.empty(); }
    /// Hands the mesh over and starts afresh.
    Mesh Build();
    Asset<Mesh> BuildAsset();

private:
    std::vector<Index>& Indices(std::size_t materialSlot);

    Mesh mesh;
    Color color;
    std::size_t slot = 0;
};

/// Scales, then turns, then moves.
Mat4 Placement(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

/// Gives the mesh new normals: smooth wherever faces touch, even through separate vertices, and sharp at creases.
/// Vertices are shared or doubled to match, so `RecalculateNormals` keeps the look.
void Shade(Mesh& mesh, float creaseDegrees);

/// Cuts a simple polygon into triangles that wind as it does: three indices each.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace dentwell
