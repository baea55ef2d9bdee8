#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gpu/gpu_mesh.h"
#include "platform/render/gpu/render_target.h"

namespace dentwell {

/// The GPU's copies of meshes and textures: made at first use, renewed on a change, and freed with their originals.
class GpuCache {
public:
    const GpuMesh& Get(const Asset<Mesh>& mesh);
    /// Binds it to texture unit 0.
    void Bind(const Asset<Texture>& texture);
    const RenderTarget& TargetOf(const Asset<RenderTexture>& texture);
    void DropUnused();

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> original;
        std::uint64_t version = 0;
        GpuMesh copy;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> original;
        std::uint64_t version = 0;
        glm::ivec2 size;
        int sampling = -1;
        GlObject copy;
        RenderTarget target;
    };

    TextureEntry& EntryOf(const Asset<Texture>& texture);
    static void Upload(Texture& texture, TextureEntry& entry);
    static void SetSampling(const Texture& texture, TextureEntry& entry);

    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<const Texture*, TextureEntry> textures;
};

}  // namespace dentwell
