#pragma once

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
    /// Each picture of a frame fills a mesh of its own, so none is written while the GPU may still read it.
    std::vector<GpuMesh> meshes;
    std::size_t used = 0;
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> renumbered;
};

}  // namespace dentwell
