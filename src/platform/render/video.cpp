/*
 * Plays one film at a time over the whole screen. PlayFullScreen fills the shared Playback, puts
 * up an object that captures input and holds game time. AddPicture then draws the frame that the
 * unscaled clock calls for, until the hook or a caller runs Stop, which undoes all of this.
 */
#include "platform/render/video.h"

#include "platform/content/content_files.h"
#include "platform/core/hook.h"
#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/draw_list.h"
#include "platform/render/theora_film.h"
#include "platform/ui/event_system.h"

namespace dentwell {
namespace {

struct Playback {
    std::unique_ptr<TheoraFilm> film;
    Color background;
    VideoScaling scaling = VideoScaling::AspectFit;
    float startTime = 0;
    // No frame has this number, so the first AddPicture sets a bitmap before it divides by the
    // picture's size.
    int shownFrame = -1;
    Asset<Texture> picture;
    Ref<GameObject> cover;  // keeps taps from the screens beneath

    // Half a second into a film of 30 frames a second this gives 15. Slow drawing skips frames and
    // does not delay the end.
    int DueFrame() const { return FloorToInt((Time::UnscaledNow() - startTime) * film->FramesPerSecond()); }
};

Playback& State() { return RunState<Playback>(); }

void StopAtTheEnd() {
    if (Video::IsPlaying() && State().DueFrame() >= State().film->FrameCount()) Video::Stop();
}

const Hook kEnd{Phase::AfterLateUpdate, "video", &StopAtTheEnd};

}  // namespace

bool Video::PlayFullScreen(std::string_view file, Color background, VideoScaling scaling) {
    Stop();
    try {
        const std::optional<std::string> bytes = Content::ReadFile(file);
        if (!bytes) throw Error("there is no such file");
        // The film is built before the assignment, so if that throws, the state stays as Stop left
        // it, with nothing playing.
        State() = {
            std::make_unique<TheoraFilm>(*bytes), background, scaling, Time::UnscaledNow(), -1, MakeAsset<Texture>()};
    } catch (const Error& error) {
        Log::Warning("Cannot play the video {}: {}", file, error.what());
        return false;
    }
    State().picture->repeat = State().picture->mipmaps = false;
    State().cover = GameObject::Create("Video");
    State().cover->AddComponent<InputCapture>();
    DontDestroyOnLoad(*State().cover);
    Time::SetHeld(true);
    return true;
}

bool Video::IsPlaying() { return State().film != nullptr; }

void Video::Stop() {
    if (!IsPlaying()) return;
    Destroy(State().cover);
    State() = {};
    Time::SetHeld(false);
}

void Video::AddPicture(DrawList& overlay) {
    if (!IsPlaying()) return;
    Playback& playback = State();
    if (const int due = playback.DueFrame(); std::exchange(playback.shownFrame, due) != due) {
        playback.picture->SetBitmap(playback.film->Frame(due));
    }
    const Vec2 screen = Screen::Size();
    const Vec2 ratio = screen / Vec2(playback.picture->Size());
    // A 640 by 480 picture on a 1280 by 720 screen has ratios 2 and 1.5. Fitting takes 1.5 and
    // leaves bars of 160 pixels at the sides; filling takes 2 and overshoots top and bottom by
    // 120.
    const float scale =
        playback.scaling == VideoScaling::AspectFill ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Vec2 size = Vec2(playback.picture->Size()) * scale;
    overlay.SetState({});
    overlay.AddRect({{}, screen}, playback.background);
    overlay.SetState({playback.picture});
    overlay.AddRect({(screen - size) / 2.0f, size}, kWhite);
}

}  // namespace dentwell
