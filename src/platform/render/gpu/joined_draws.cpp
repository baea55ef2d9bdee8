#include "platform/render/gpu/joined_draws.h"

#include <map>

#include "platform/geometry/mesh.h"
#include "platform/render/gpu/gpu.h"

namespace dentwell {
namespace {

constexpr std::uint32_t kUnused = ~0u;

bool Joinable(const SurfaceDraw& draw, const Lighting& lighting) {
    if (draw.merged || !draw.shape || draw.range.count / 3 > JoinedDraws::kMostTriangles) return false;
    if (DrawQueue::IsBlended(*draw.material)) return false;
    return std::ranges::none_of(lighting.lamps, [&](const Lamp& lamp) { return lamp.reach.Intersects(draw.bounds); });
}

/// What a group's draws must share: everything that is sent with a draw but its place.
struct GroupKey {
    const Material* material;
    std::optional<Color> color;
    std::optional<Color> emission;

    bool operator<(const GroupKey& other) const {
        const auto key = [](const GroupKey& k) {
            const auto channels = [](const std::optional<Color>& c) {
                return c ? std::tuple(1, c->r, c->g, c->b, c->a) : std::tuple(0, 0.0f, 0.0f, 0.0f, 0.0f);
            };
            return std::tuple(k.material, channels(k.color), channels(k.emission));
        };
        return key(*this) < key(other);
    }
};

}  // namespace

void JoinedDraws::Join(std::vector<SurfaceDraw>& opaque, const Lighting& lighting, Vec3 eye) {
    std::map<GroupKey, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        const SurfaceDraw& draw = opaque[i];
        if (Joinable(draw, lighting))
            groups[{draw.material, draw.overrides.color, draw.overrides.emission}].push_back(i);
    }
    std::erase_if(groups, [](const auto& group) { return group.second.size() < 2; });
    if (groups.empty()) return;

    vertices.clear();
    indices.clear();
    // Where each group's draw stands in the list, and the triangles it takes.
    std::vector<std::pair<std::size_t, SurfaceDraw>> joined;
    std::vector<bool> taken(opaque.size());
    for (const auto& [key, members] : groups) {
        SurfaceDraw draw = opaque[members.front()];
        draw.shape = nullptr;
        draw.toWorld = glm::translate(Mat4(1), eye);
        draw.range = {static_cast<std::uint32_t>(indices.size()), 0};
        for (const std::size_t member : members) {
            const SurfaceDraw& part = opaque[member];
            taken[member] = true;
            draw.bounds.Encapsulate(part.bounds);
            draw.distance = std::min(draw.distance, part.distance);
            const Mesh& mesh = *part.shape;
            // The same sums as the surface's vertex program, which is then given no turn of its own.
            const glm::mat3 axes(part.toWorld);
            const Vec3 squares(Dot(axes[0], axes[0]), Dot(axes[1], axes[1]), Dot(axes[2], axes[2]));
            const Mat4 toEye = RelativeTo(eye, part.toWorld);
            if (renumbered.size() < mesh.positions.size()) renumbered.resize(mesh.positions.size(), kUnused);
            const std::vector<std::uint32_t>& corners = mesh.slots[part.slot];
            const std::size_t first = indices.size();
            for (const std::uint32_t corner : corners) {
                if (renumbered[corner] == kUnused) {
                    renumbered[corner] = static_cast<std::uint32_t>(vertices.size());
                    SurfaceVertex& vertex = vertices.emplace_back(SurfaceVertex::Of(mesh, corner));
                    vertex.position = toEye * Vec4(vertex.position, 1);
                    vertex.normal = axes * (vertex.normal / squares);
                }
                indices.push_back(renumbered[corner]);
            }
            for (const std::uint32_t corner : corners) renumbered[corner] = kUnused;
            // A mirrored part is drawn with its faces turned the other way round.
            if (glm::determinant(axes) < 0) {
                for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
            }
        }
        draw.range.count = static_cast<std::uint32_t>(indices.size()) - draw.range.first;
        joined.emplace_back(members.front(), draw);
    }

    if (used == meshes.size()) meshes.emplace_back();
    GpuMesh& mesh = meshes[used++];
    mesh.Upload(vertices, indices);
    std::vector<SurfaceDraw> result;
    result.reserve(opaque.size());
    std::ranges::sort(joined, {}, &std::pair<std::size_t, SurfaceDraw>::first);
    auto next = joined.begin();
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        if (next != joined.end() && next->first == i) {
            result.push_back(next->second);
            result.back().mesh = &mesh;
            ++next;
        } else if (!taken[i]) {
            result.push_back(opaque[i]);
        }
    }
    opaque = std::move(result);
}

}  // namespace dentwell
