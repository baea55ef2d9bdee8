/*
 * Holds the run's lists of what takes part in the picture and tells objects when they come into or
 * go out of view. Renderers sit in an unordered list and remember their slots, while statics sit
 * in a map by ticket. A hook after the late update compares the watched renderers with what was
 * last reported.
 */
#include "platform/render/render_scene.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/renderer.h"

namespace dentwell {
namespace {

constexpr int kAfterCameraRigs = 100;

const Hook kVisibility{Phase::AfterLateUpdate, "visibility", [] { RenderScene::Get().SendVisibilityChanges(); },
                       kAfterCameraRigs};

}  // namespace

RenderScene& RenderScene::Get() { return RunState<RenderScene>(); }

void RenderScene::Add(Renderer& renderer) {
    renderer.listSlot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer.listSlot < 0) return;
    // The last renderer fills the hole, so order is not kept: removing slot 1 of four moves slot 3
    // there. `listSlot` is set to -1 at the end because the removed one may itself be the last,
    // and then has its slot rewritten here.
    renderers[renderer.listSlot] = renderers.back();
    renderers.back()->listSlot = renderer.listSlot;
    renderers.pop_back();
    renderer.listSlot = -1;
}

std::uint64_t RenderScene::AddStatic(const MeshRenderer& renderer) {
    // The version doubles as the ticket. Removals raise it too, so tickets may skip numbers but do
    // not repeat.
    statics.emplace(++staticsVersion, &renderer);
    return staticsVersion;
}

void RenderScene::RemoveStatic(std::uint64_t ticket) {
    statics.erase(ticket);
    ++staticsVersion;
}

void RenderScene::WatchVisibility(Renderer& renderer) { watched.emplace_back(renderer); }

void RenderScene::SendVisibilityChanges() {
    std::erase_if(watched, [](const Ref<Renderer>& renderer) { return !renderer; });
    // By index, since a handler may add to the list.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Renderer* renderer = watched[i].Get();
        if (!renderer || renderer->IsVisible() == renderer->wasVisible) continue;
        renderer->wasVisible = !renderer->wasVisible;
        renderer->gameObject().Send(renderer->wasVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

}  // namespace dentwell
