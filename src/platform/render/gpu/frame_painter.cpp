/*
 * Builds each picture in two halves, so that the rasteriser can work while the caller goes on.
 * BeginPicture paints the cameras and gathers the overlay; FinishPicture brings the 3D result to
 * the screen's target and paints the overlay over it, and the picture then waits until ShowPainted
 * presents it. One queue serves the cameras in turn: GatherQueue fills it, and PaintCamera sends
 * the view, the shadow maps and the draws from it. GatherNext may fill it early, which counts only
 * for the camera and aspect it recorded.
 */
#include "platform/render/gpu/frame_painter.h"

#include <GLES3/gl3.h>

#include <set>

#include "platform/core/enum_names.h"
#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/gpu/surface_painter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_simulation.h"
#include "platform/render/quality.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/video.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace dentwell {
namespace {

constexpr int kPhotographSamples = 4;

std::unique_ptr<GraphicsContext> OpenContext() {
    const EngineOptions& options = Engine::Options();
    return options.display == Display::Window ? GraphicsContext::OpenWindow(options.screenSize)
                                              : GraphicsContext::OpenOffScreen();
}

/// In the order they draw, without those that a later one would cover.
std::vector<const Camera*> ScreenCameras() {
    std::vector<const Camera*> cameras;
    std::ranges::copy_if(Camera::All(), std::back_inserter(cameras),
                         [](const Camera* camera) { return !camera->target; });
    // Stable, so cameras of equal depth keep their order from Camera::All().
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(),
                                       [](const Camera* camera) { return camera->backdrop != Backdrop::None; });
    // The search ran from the back, so base() points one past the covering camera and std::prev at
    // the camera itself, which stays. With backdrops Sky, None, Color, None, the first two cameras
    // go.
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), std::prev(covering.base()));
    return cameras;
}

}  // namespace

FramePainter::FramePainter() : context(OpenContext()) {}

void FramePainter::GatherNext() {
    gathered = nullptr;
    // A camera with a target paints before the screen's cameras and would refill the one queue, so
    // gathering ahead would be wasted.
    if (Video::IsPlaying() || !std::ranges::all_of(Camera::All(), [](const Camera* camera) { return !camera->target; }))
        return;
    const std::vector<const Camera*> cameras = ScreenCameras();
    if (cameras.empty()) return;
    // What the queue takes from the static scenery must be built first; drawing the picture builds nothing more.
    statics.Update();
    const QualityLevel& quality = Quality::Current();
    // This choice and the size below must match PaintCameras, rounding included, since PaintCamera
    // compares the aspects exactly. A 1280x720 screen at scale 0.75 without multisampling gives
    // 960x540.
    const bool direct = quality.resolutionScale == 1 && quality.samples <= 1 && !quality.smoothEdges;
    const glm::ivec2 size =
        direct ? Screen::Size()
               : glm::ivec2(glm::round(Vec2(Screen::Size()) * (quality.samples > 1 ? 1 : quality.resolutionScale)));
    if (size.x <= 0 || size.y <= 0) return;
    gatheredAspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    GatherQueue(*cameras.front(), gatheredAspect, Shadows::Place);
    gathered = cameras.front();
    if (Engine::LastFrameLoadedScene()) SendSceneTextures();
}

// A software rasteriser makes a texture's mipmaps by drawing them, so it first finishes all it was given, and then
// waits for each smaller copy in turn. Sent between a scene's first draws, as each texture was first drawn, every
// texture waited for the shadow map's and the surfaces' filling; sent before any, it waits for nothing.
void FramePainter::SendSceneTextures() {
    std::set<const Texture*> sent;
    const auto send = [&](const Asset<Texture>& texture) {
        // The set lets each texture through once, however many materials or batches share it.
        if (texture && sent.insert(texture.Get()).second) gpu.cache.Bind(texture);
    };
    for (const Ref<MeshRenderer>& renderer : FindObjectsOfType<MeshRenderer>(Inactive::Include)) {
        for (const Asset<Material>& material : renderer->Materials()) send(DrawQueue::OrPlain(material).texture);
    }
    for (const ParticleSprite sprite : EnumValues<ParticleSprite>()) send(SpriteTexture(sprite));
    for (const FlatDraw& flat : queue.flats) {
        for (const DrawList::Batch& batch : flat.placed.list->Batches()) send(batch.state.texture);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void FramePainter::BeginFrame() {
    gpu.shaders.BeginFrame();
    gpu.cache.DropUnused();
    statics.Update();
    joined.BeginFrame();
}

const RenderTarget& FramePainter::PaintScreen() {
    BeginPicture();
    FinishPicture();
    return screen;
}

void FramePainter::BeginPicture() {
    FinishPicture();
    // Another quality level needs programs of its own, as a new scene does: the old ones go after its first picture.
    const bool qualityChanged = std::exchange(paintedQuality, Quality::Level()) != Quality::Level();
    // paintedQuality starts at -1, a level that no picture was painted at, so the first picture is
    // meant to take this branch as well.
    if (Engine::LastFrameLoadedScene() || qualityChanged) {
        gpu.shaders.BeginScene();
    } else {
        gpu.shaders.DropUnused();
    }
    // Counting starts afresh here, and FinishPicture copies the totals out, so readers of the
    // statistics see a whole picture's counts.
    RunState<PictureCounts>() = {};
    ahead.Follow(Graphics::IsLeavingScene() ? "" : SceneManager::ActiveScene().Name());
    BeginFrame();
    // A waiting picture still lives in this target, so it must be shown before the resize replaces
    // it.
    if (screen.Size() != Screen::Size()) ShowPainted();
    screen.Resize(Screen::Size());
    overlay.Clear();
    if (Video::IsPlaying()) {
        ShowPainted();
        Clear(screen, kBlack);
        Video::AddPicture(overlay);
        ending = Ending::None;
    } else {
        ending = PaintCameras();
        // The rasteriser's threads start on the 3D picture while the overlay is gathered.
        glFlush();
        Guarded("the overlay", [this] { Graphics::OnDrawOverlay().Raise(overlay); });
    }
    begun = true;
}

void FramePainter::FinishPicture() {
    // Clearing the flag first makes a second call do nothing, so BeginPicture can call this every
    // time.
    if (!std::exchange(begun, false)) return;
    // When the 3D part went to the scene's own target, the last picture may still be waiting on
    // the screen's; it must go out before this one is drawn over it.
    ShowPainted();
    shadows.TakeNextFar();
    if (ending == Ending::Resolve) scene.CopyTo(screen);
    // A software rasteriser blits a smaller picture up pixel by pixel on one core; drawn, it is shared out.
    if (ending == Ending::Stretch) ShowScene(kPlain);
    if (ending == Ending::Smooth) ShowScene(scene.Size() == screen.Size() ? kSameSize : 0u);
    for (const Asset<Texture>& texture : Graphics::TakeSentAhead()) gpu.cache.Bind(texture);
    screen.Bind();
    flats.PaintOverlay(overlay, screen.Size());
    glFlush();
    RunState<Graphics::Statistics>() = RunState<PictureCounts>().statistics;
    painted = true;
}

void FramePainter::ShowPainted() {
    if (std::exchange(painted, false)) context->Present(screen.Framebuffer(), screen.Size());
}

FramePainter::Ending FramePainter::PaintCameras() {
    const std::vector<const Camera*> cameras = ScreenCameras();
    // Loops over a copy, so that a change to the camera list while one paints can't upset the
    // iteration.
    for (const Camera* camera : std::vector(Camera::All())) {
        if (!camera->target) continue;
        // These paint before the screen's cameras, so while there are any of those they use the
        // shadow maps as last placed. Without them, each camera here places its own.
        PaintCamera(*camera, gpu.cache.TargetOf(camera->target), cameras.empty() ? Shadows::Place : Shadows::Reuse);
    }
    if (cameras.empty()) {
        ShowPainted();
        Clear(screen, kBlack);
        return Ending::None;
    }

    const QualityLevel& quality = Quality::Current();
    const bool direct = quality.resolutionScale == 1 && quality.samples <= 1 && !quality.smoothEdges;
    if (direct) {
        ShowPainted();
        // A direct picture needs no second target, so its memory is given back.
        scene = {};
    } else {
        // Multisampling keeps the full size, since a resolving blit can't scale. Otherwise
        // 1920x1080 at scale 0.5 is painted at 960x540.
        scene.Resize(glm::round(Vec2(screen.Size()) * (quality.samples > 1 ? 1 : quality.resolutionScale)),
                     quality.samples);
    }
    const RenderTarget& target = direct ? screen : scene;
    // With no backdrop on the first camera, nothing else would clear the last picture's colours.
    if (cameras.front()->backdrop == Backdrop::None) Clear(target, kBlack);
    for (const Camera* camera : cameras)
        PaintCamera(*camera, target, camera == cameras.front() ? Shadows::Place : Shadows::Reuse);
    if (direct) return Ending::None;
    if (quality.samples > 1) return Ending::Resolve;
    return quality.smoothEdges ? Ending::Smooth : Ending::Stretch;
}

void FramePainter::ShowScene(unsigned features) {
    screen.Bind();
    gpu.modes.Set({.testsDepth = false});
    // The program gets the size of one scene texel: 1/960 and 1/540 for a 960x540 picture.
    gpu.shaders.Use({ShaderKind::Edges, features}).SetValues(std::array{Vec4(1.0f / Vec2(scene.Size()), 0, 0)});
    glBindTexture(GL_TEXTURE_2D, scene.ColorTexture());
    CoverTarget();
}

Bitmap FramePainter::Photograph(const Camera& camera, glm::ivec2 size) {
    // The photograph refills the queue, so draws gathered ahead for the next picture are lost and
    // must not be taken for ready.
    gathered = nullptr;
    BeginFrame();
    RenderTarget sampled;
    RenderTarget resolved;
    sampled.Resize(size, kPhotographSamples);
    resolved.Resize(size);
    PaintCamera(camera, sampled, Shadows::Place);
    // Multisampled pixels can't be read back directly, so they are resolved into a plain target
    // first.
    sampled.CopyTo(resolved);
    return resolved.Read();
}

void FramePainter::PaintCamera(const Camera& camera, const RenderTarget& target, Shadows shadowRole) {
    const float aspect = static_cast<float>(target.Size().x) / static_cast<float>(target.Size().y);
    // The exchange forgets the gathered camera even when it doesn't match, because the queue is
    // then refilled. Only an exact match of camera and aspect, in the camera that places the
    // shadows, may skip gathering.
    const bool ready =
        std::exchange(gathered, nullptr) == &camera && aspect == gatheredAspect && shadowRole == Shadows::Place;
    if (!ready) GatherQueue(camera, aspect, shadowRole);
    SendView(camera, aspect);
    if (shadowRole == Shadows::Place) shadows.Paint(gpu, queue, statics);
    Clear(target, camera.backdrop == Backdrop::Color ? std::optional(camera.background) : std::nullopt);
    PaintQueue(camera);
}

void FramePainter::GatherQueue(const Camera& camera, float aspect, Shadows shadowRole) {
    queue.Begin(camera, aspect);
    if (shadowRole == Shadows::Place) shadows.Aim(queue, statics);
    FillQueue(camera);
}

void FramePainter::FillQueue(const Camera& camera) {
    statics.Submit(queue);
    for (Renderer* renderer : RenderScene::Get().Renderers()) {
        if (queue.layers.Contains(renderer->gameObject().Layer())) Guarded(*renderer, [&] { renderer->Submit(queue); });
    }
    canvases.clear();
    Guarded(camera, [&] { Graphics::OnDrawWorld().Raise(camera, canvases); });
    for (const PlacedDrawList& canvas : canvases) queue.AddCanvas(canvas);
    queue.Sort();
}

void FramePainter::SendView(const Camera& camera, float aspect) {
    // Only the eye's rotation is undone here. Its position is taken off each model matrix instead,
    // as PaintInWorld does with RelativeTo, which keeps precision far from the origin.
    view.toClip = camera.ViewToClip(aspect) * glm::mat4_cast(Inverse(queue.eye.rotation));
    SkyPainter::Describe(queue.lighting, camera.farClip, view);
    // A map seen from high above is not meant to be hazy.
    if (camera.orthographic) view.fogRange = {};
    shadows.Describe(queue.eye.position, view);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
}

void FramePainter::PaintQueue(const Camera& camera) {
    if (Quality::Current().joinsDraws) joined.Join(queue.opaque, queue.lighting, queue.eye.position);
    const SurfacePainter surfaces(gpu, queue, shadows.Features());
    flats.ForgetUpload();
    // The target is tested first, since NeedsWarmUp answers true just once and a camera with a
    // target would use that up.
    if (!camera.target && NeedsWarmUp()) {
        surfaces.WarmUp();
        flats.WarmUp();
    }
    for (const SurfaceDraw& draw : queue.opaque) surfaces.Paint(draw);
    if (camera.backdrop == Backdrop::Sky) {
        // Drawn after the opaque surfaces with the depth test on, the sky fills only what they
        // left open; it writes no depth, so blended draws aren't hidden by it.
        gpu.modes.Set({.writesDepth = false});
        SkyPainter::Paint(gpu.shaders, view);
    }

    // Merges two lists, each expected far to near, into one back-to-front order. With surfaces at
    // 30 and 12 and flats at 20 and 12, the order is surface 30, flat 20, flat 12, surface 12: on
    // a tie the flat goes first.
    auto surface = queue.blended.begin();
    for (const FlatDraw& flat : queue.flats) {
        for (; surface != queue.blended.end() && surface->distance > flat.distance; ++surface) surfaces.Paint(*surface);
        flats.PaintInWorld(flat, queue.eye.position);
    }
    for (; surface != queue.blended.end(); ++surface) surfaces.Paint(*surface);
}

void FramePainter::Clear(const RenderTarget& target, std::optional<Color> color) {
    target.Bind();
    // The default mode writes depth, and glClear obeys the depth mask: after a draw that left it
    // off, the depth would not be cleared.
    gpu.modes.Set({});
    // Premultiplied like the blending: red 1 at alpha 0.5 is stored as 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool FramePainter::NeedsWarmUp() {
    if (Engine::Options().display == Display::None) return false;
    const std::pair now{SceneManager::ActiveScene().Life().Id(), Quality::Level()};
    // Remembers the pair as it compares, so each change of scene or quality level answers true
    // once; going back to an earlier pair warms up again.
    return std::exchange(warmedFor, now) != now;
}

}  // namespace dentwell
