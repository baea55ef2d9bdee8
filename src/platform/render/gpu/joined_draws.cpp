/*
 * Merges opaque draws that share material, colour and emission into one draw for each such group.
 * `Join` sorts the joinable draws into groups, has `Append` write the triangles of each group of
 * two or more into shared lists, already placed relative to the eye, fills one `GpuMesh` with them
 * all, and rebuilds the caller's list. The groups and lists keep their memory from call to call,
 * so each call resets what it uses, while `used` moves on so that the next call fills another
 * mesh.
 */
#include "platform/render/gpu/joined_draws.h"

#include "platform/geometry/mesh.h"
#include "platform/render/gpu/gpu.h"

namespace dentwell {
namespace {

// Marks a corner not yet copied for the part at hand. `Append` relies on finding every entry of
// `renumbered` like this, and leaves it so.
constexpr std::uint32_t kUnused = ~0u;

// A joined draw has no `shape`, so it can't be joined a second time.
bool Joinable(const SurfaceDraw& draw, const Lighting& lighting) {
    if (draw.merged || !draw.shape || draw.range.count / 3 > JoinedDraws::kMostTriangles) return false;
    if (DrawQueue::IsBlended(*draw.material)) return false;
    return std::ranges::none_of(lighting.lamps, [&](const Lamp& lamp) { return lamp.reach.Intersects(draw.bounds); });
}

bool Same(const std::optional<Color>& a, const std::optional<Color>& b) {
    if (!a || !b) return !a && !b;
    return a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a;
}

}  // namespace

void JoinedDraws::Append(const SurfaceDraw& part, Vec3 eye) {
    const Mesh& mesh = *part.shape;
    // The same sums as the surface's vertex program, which is then given no turn of its own.
    const glm::mat3 axes(part.toWorld);
    // Dividing by the squared axis lengths keeps normals upright under uneven scaling, for axes at
    // right angles. Stretched by 2 along x, (1, 1, 0) becomes (0.25, 1, 0) and then (0.5, 1, 0),
    // square to the stretched surface. The length is not restored here.
    const Vec3 squares(Dot(axes[0], axes[0]), Dot(axes[1], axes[1]), Dot(axes[2], axes[2]));
    const Mat4 toEye = RelativeTo(eye, part.toWorld);
    const std::size_t corners = mesh.positions.size();
    if (renumbered.size() < corners) renumbered.resize(corners, kUnused);
    // What the mesh lacks gets a neutral value, as a whole mesh's upload gives it.
    const Vec3* normals = mesh.normals.size() >= corners ? mesh.normals.data() : nullptr;
    const Vec2* uvs = mesh.uvs.size() >= corners ? mesh.uvs.data() : nullptr;
    const Color* colors = mesh.colors.size() >= corners ? mesh.colors.data() : nullptr;
    const Pixel white = Pixel::From(kWhite);

    const std::vector<std::uint32_t>& slot = mesh.slots[part.slot];
    const std::size_t first = indices.size();
    indices.resize(first + slot.size());
    std::uint32_t* index = indices.data() + first;
    for (const std::uint32_t corner : slot) {
        // Corners shared by triangles are copied once: with 10 vertices already there, the slot 0,
        // 1, 2, 2, 1, 3 is written as 10, 11, 12, 12, 11, 13.
        std::uint32_t& number = renumbered[corner];
        if (number == kUnused) {
            number = static_cast<std::uint32_t>(vertices.size());
            SurfaceVertex& vertex = vertices.emplace_back();
            vertex.position = toEye * Vec4(mesh.positions[corner], 1);
            vertex.normal = axes * ((normals ? normals[corner] : kUp) / squares);
            vertex.uv = uvs ? uvs[corner] : Vec2();
            vertex.color = colors ? Pixel::From(colors[corner]) : white;
        }
        *index++ = number;
    }
    // Resets only the entries that this slot touched, so a small slot of a large mesh stays cheap.
    for (const std::uint32_t corner : slot) renumbered[corner] = kUnused;
    // A mirrored part is drawn with its faces turned the other way round.
    if (glm::determinant(axes) < 0) {
        // Triangle 4, 5, 6 becomes 5, 4, 6. It has to be done in the indices, as the merged draw's
        // own matrix mirrors nothing.
        for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
}

void JoinedDraws::Join(std::vector<SurfaceDraw>& opaque, const Lighting& lighting, Vec3 eye) {
    // Few materials are joined in a picture: a walk along the groups finds one sooner than a tree would.
    groupCount = 0;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        const SurfaceDraw& draw = opaque[i];
        if (!Joinable(draw, lighting)) continue;
        const auto same = [&](const Group& group) {
            return group.key.material == draw.material && Same(group.key.color, draw.overrides.color) &&
                   Same(group.key.emission, draw.overrides.emission);
        };
        const auto end = groups.begin() + static_cast<std::ptrdiff_t>(groupCount);
        const auto found = std::find_if(groups.begin(), end, same);
        Group* group = nullptr;
        if (found != end) {
            group = &*found;
        } else {
            // Groups past `groupCount` are left over from earlier calls and are reused for their
            // memory. The list grows before the address is taken, which growing could make
            // invalid.
            if (groupCount == groups.size()) groups.emplace_back();
            group = &groups[groupCount++];
            group->key = {draw.material, draw.overrides.color, draw.overrides.emission};
            group->members.clear();
        }
        group->members.push_back(i);
    }
    const std::span<Group> live(groups.data(), groupCount);
    // Without a pair to join, the list stays as it is and no mesh is used up.
    if (std::ranges::none_of(live, [](const Group& group) { return group.members.size() >= 2; })) return;

    vertices.clear();
    indices.clear();
    // Where each group's draw stands in the list, and the triangles it takes.
    joined.clear();
    taken.assign(opaque.size(), false);
    for (const Group& group : live) {
        if (group.members.size() < 2) continue;
        SurfaceDraw draw = opaque[group.members.front()];
        draw.shape = nullptr;
        // The vertices are already relative to the eye, so this puts back just what `RelativeTo`
        // takes off: with the same eye, the identity is left.
        draw.toWorld = glm::translate(Mat4(1), eye);
        draw.range = {static_cast<std::uint32_t>(indices.size()), 0};
        for (const std::size_t member : group.members) {
            const SurfaceDraw& part = opaque[member];
            taken[member] = true;
            draw.bounds.Encapsulate(part.bounds);
            draw.distance = std::min(draw.distance, part.distance);
            Append(part, eye);
        }
        draw.range.count = static_cast<std::uint32_t>(indices.size()) - draw.range.first;
        joined.emplace_back(group.members.front(), draw);
    }

    if (used == meshes.size()) meshes.emplace_back();
    GpuMesh& mesh = meshes[used++];
    mesh.Refill(vertices, indices);
    result.clear();
    result.reserve(opaque.size());
    std::ranges::sort(joined, {}, &std::pair<std::size_t, SurfaceDraw>::first);
    auto next = joined.begin();
    // A joined draw stands where its first member stood, and the other members are skipped as
    // taken: materials A, B, A, C, B become joined A, joined B, C. Only the next joined draw is
    // looked at, hence the sorting before.
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        if (next != joined.end() && next->first == i) {
            result.push_back(next->second);
            result.back().mesh = &mesh;
            ++next;
        } else if (!taken[i]) {
            result.push_back(opaque[i]);
        }
    }
    std::swap(opaque, result);
}

}  // namespace dentwell
