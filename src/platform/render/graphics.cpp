#include "platform/render/graphics.h"

#include <optional>

#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/device/application.h"
#include "platform/render/gpu/frame_painter.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace dentwell {
namespace {

struct DrawEvents {
    Event<DrawList&> overlay;
    Event<const Camera&, std::vector<PlacedDrawList>&> world;
    std::vector<Asset<Texture>> sentAhead;
    std::optional<std::uint64_t> leaving;  // the life of the scene being left
};

FramePainter& Painter() { return RunState<FramePainter>(); }

bool DrawsEveryFrame() { return Engine::Options().display != Display::None; }

void FollowWindow() {
    if (DrawsEveryFrame()) Painter().Context().FollowWindow();
}

// A frame's picture is finished as the next one begins to be drawn, and shown just before that: a software
// rasteriser's threads fill the one's 3D part while the game gathers its overlay, runs the next frame's steps and
// gathers that frame's draws, and stretch and overlay it while the game sends the next one's 3D part, where they would
// otherwise wait for the game and it for them. Showing waits for all that was sent, the 3D part of the next picture
// too once it is.
void DrawFrame() {
    if (!DrawsEveryFrame()) return;
    if (Application::IsPaused()) {
        Painter().FinishPicture();
        Painter().ShowPainted();
        return;
    }
    Painter().GatherNext();
    Painter().FinishPicture();
    Painter().BeginPicture();
}

// The window must stand before input starts, and its size is known once the frame's events have been read.
const Hook kOpen{Phase::EngineStart, "window", &FollowWindow, -100};
const Hook kFollow{Phase::Input, "window", &FollowWindow, 100};
const Hook kDraw{Phase::Draw, "picture", &DrawFrame};

}  // namespace

Event<DrawList&>& Graphics::OnDrawOverlay() { return RunState<DrawEvents>().overlay; }

Event<const Camera&, std::vector<PlacedDrawList>&>& Graphics::OnDrawWorld() { return RunState<DrawEvents>().world; }

Bitmap Graphics::Screenshot() {
    Bitmap image = Painter().PaintScreen().Read();
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

Bitmap Graphics::Photograph(const Camera& camera, glm::ivec2 size) {
    Bitmap image = Painter().Photograph(camera, size);
    for (Pixel& pixel : image.pixels) {
        const Color color = pixel.ToColor();
        if (color.a > 0) pixel = Pixel::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    return image;
}

void Graphics::SendAhead(const Asset<Texture>& texture) { RunState<DrawEvents>().sentAhead.push_back(texture); }

std::vector<Asset<Texture>> Graphics::TakeSentAhead() { return std::exchange(RunState<DrawEvents>().sentAhead, {}); }

void Graphics::LeaveScene() { RunState<DrawEvents>().leaving = SceneManager::ActiveScene().Life().Id(); }

bool Graphics::IsLeavingScene() { return RunState<DrawEvents>().leaving == SceneManager::ActiveScene().Life().Id(); }

Graphics::Statistics Graphics::LastFrame() { return RunState<Statistics>(); }

}  // namespace dentwell
