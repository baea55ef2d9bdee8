#pragma once

#include <optional>
#include <vector>

#include "platform/render/gpu/gpu_mesh.h"

namespace dentwell {

/// On a software rasteriser a draw call costs as much as a few hundred triangles, and a car is some forty small
/// pieces: its lamps, panels, wheels and driver. Small opaque draws of one material and the same overrides, out of
/// the lamps' reach, are joined into one, their corners moved into place on the processor each picture.
class JoinedDraws {
public:
    /// The most triangles of a draw that is joined: beyond it, moving its corners costs more than the call.
    static constexpr std::uint32_t kMostTriangles = 400;

    /// Replaces each group of such draws in `opaque` by one, where its nearest stood.
    void Join(std::vector<SurfaceDraw>& opaque, const Lighting& lighting, Vec3 eye);
    /// Lets the meshes of the last pictures be filled anew: the GPU is done with them.
    void BeginFrame() { used = 0; }

private:
    /// What a group's draws must share: everything that is sent with a draw but its place.
    struct Key {
        const Material* material = nullptr;
        std::optional<Color> color;
        std::optional<Color> emission;
    };
    struct Group {
        Key key;
        std::vector<std::size_t> members;  // places in the list, nearest first as the list is sorted
    };

    /// Moves the corners of one member's slot into the eye's frame at the end of `vertices` and `indices`.
    void Append(const SurfaceDraw& part, Vec3 eye);

    /// Each picture of a frame fills a mesh of its own, so none is written while the GPU may still read it.
    std::vector<GpuMesh> meshes;
    std::size_t used = 0;
    // Kept from picture to picture, so that joining allocates nothing once the lists have grown.
    std::vector<Group> groups;
    std::size_t groupCount = 0;
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> renumbered;
    std::vector<std::pair<std::size_t, SurfaceDraw>> joined;
    std::vector<bool> taken;
    std::vector<SurfaceDraw> result;
};

}  // namespace dentwell
