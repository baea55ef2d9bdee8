#pragma once

#include "platform/render/gpu/context.h"
#include "platform/render/gpu/flat_painter.h"
#include "platform/render/gpu/joined_draws.h"
#include "platform/render/gpu/programs_ahead.h"
#include "platform/render/gpu/shadow_maps.h"
#include "platform/render/gpu/sky_painter.h"
#include "platform/render/gpu/static_batches.h"

namespace dentwell {

/// Puts a frame together. Making one opens the window or the off-screen context.
class FramePainter {
public:
    FramePainter();

    GraphicsContext& Context() { return *context; }
    /// Every camera, then the overlay, at once. The rasteriser goes on with it after the call returns.
    const RenderTarget& PaintScreen();
    /// Every camera, and gathers the overlay. The rasteriser fills the 3D picture while the caller goes on, until
    /// `FinishPicture` puts it on the screen; a picture still begun is finished first.
    void BeginPicture();
    /// Stretches or resolves the begun picture to the screen and draws its overlay there; nothing without one.
    void FinishPicture();
    /// Gathers what the next picture's first camera draws, as `BeginPicture` would, while the rasteriser may still be
    /// filling the last one: the processor's share of the queue is then off the way from one 3D part to the next.
    void GatherNext();
    /// Hands the last finished picture to the context once, when it is filled. Whatever draws on the screen's target
    /// shows the picture on it first, so a finished picture may wait while the next one's 3D part is sent.
    void ShowPainted();
    /// Premultiplied.
    Bitmap Photograph(const Camera& camera, glm::ivec2 size);

private:
    /// One camera a frame places the shadow maps, and any others make do with them.
    enum class Shadows { Place, Reuse };

    /// What is left to do with the 3D picture once it is filled.
    enum class Ending { None, Resolve, Stretch, Smooth };

    void BeginFrame();
    /// Draws every camera, and says how the picture reaches the screen.
    Ending PaintCameras();
    void PaintCamera(const Camera& camera, const RenderTarget& target, Shadows shadowRole);
    /// Stretches the scene's picture over the screen, smoothing its edges unless `features` has kPlain.
    void ShowScene(unsigned features);
    /// Starts the queue for a camera, aims the shadow maps if it places them, and fills it.
    void GatherQueue(const Camera& camera, float aspect, Shadows shadowRole);
    void FillQueue(const Camera& camera);
    /// Sends every texture that a scene's first picture may draw with, before it draws anything.
    void SendSceneTextures();
    void SendView(const Camera& camera, float aspect);
    void PaintQueue(const Camera& camera);
    void Clear(const RenderTarget& target, std::optional<Color> color);
    bool NeedsWarmUp();

    std::unique_ptr<GraphicsContext> context;  // first, since all the rest needs it to the end
    Gpu gpu;
    SkyPainter sky;
    FlatPainter flats{gpu};
    StaticBatches statics;
    JoinedDraws joined;
    ShadowMaps shadows;
    DrawQueue queue{gpu.cache};
    ViewUniforms view;
    GlObject viewBuffer{GlObject::Kind::Buffer};
    RenderTarget screen;
    RenderTarget scene;  // where the 3D picture differs from the screen in size or samples
    DrawList overlay;
    std::vector<PlacedDrawList> canvases;
    std::pair<std::uint64_t, int> warmedFor;  // a scene and a quality level
    const Camera* gathered = nullptr;         // whose draws the queue holds ahead of its picture, and at what aspect
    float gatheredAspect = 0;
    Ending ending = Ending::None;
    bool begun = false;    // and not yet finished
    bool painted = false;  // and not yet shown
    int paintedQuality = -1;
    ProgramsAhead ahead;
};

}  // namespace dentwell
