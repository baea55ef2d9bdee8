#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/ref.h"

namespace dentwell {

class Camera;
class Light;
class MeshRenderer;
class Renderer;
class Sky;

/// Everything enabled that has a part in the picture. It knows nothing of the GPU.
class RenderScene {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Sky*> skies;

    static RenderScene& Get();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    /// Gives a ticket higher than any before.
    std::uint64_t AddStatic(const MeshRenderer& renderer);
    void RemoveStatic(std::uint64_t ticket);
    const std::map<std::uint64_t, const MeshRenderer*>& Statics() const { return statics; }
    std::uint64_t StaticsVersion() const { return staticsVersion; }

    void WatchVisibility(Renderer& renderer);
    void SendVisibilityChanges();

private:
    std::vector<Renderer*> renderers;
    std::vector<Ref<Renderer>> watched;
    std::map<std::uint64_t, const MeshRenderer*> statics;
    std::uint64_t staticsVersion = 0;
};

}  // namespace dentwell
