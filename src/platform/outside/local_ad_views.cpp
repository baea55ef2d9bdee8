/*
 * Draws the local ads: the countdown of a full-screen spot, and a banner that runs as a routine.
 * `SetActive` starts or stops `Serve`, which waits until the banner is ready, has `Present` put up
 * a creative, and repeats when it is due for a change or no longer ready. Position and size may
 * change at any time; `Place` applies them to the canvas, if there is one.
 */
#include "platform/outside/local_ad_views.h"

#include "platform/device/application.h"
#include "platform/outside/local_ads.h"
#include "platform/outside/outside_host.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace dentwell {

namespace {

const Registered<FullScreenAd> kTypes;

constexpr Vec2 kCanvasSize{1280, 720};

/// In canvas units.
Vec2 SizeOf(AdSize size) { return size == AdSize::Leaderboard ? Vec2(728, 90) : Vec2(440, 56); }

}  // namespace

void FullScreenAd::Describe(Fields& fields) {
    CoveringView::Describe(fields);
    // Optional because an interstitial goes without them; `ShowCountdown` needs all four.
    fields.Optional("progress", progress);
    fields.Optional("countdown", countdown);
    fields.Optional("whileWatching", whileWatching);
    fields.Optional("whenEarned", whenEarned);
    fields.Operation("Click", this, &FullScreenAd::Click);
}

// With 2.5 of 10 seconds left the bar is at 0.75 and the text says 3. From zero on the bar is
// full, which also avoids dividing by a total of 0.
void FullScreenAd::ShowCountdown(float secondsLeft, float totalSeconds) {
    progress->SetFillAmount(secondsLeft > 0 ? 1 - secondsLeft / totalSeconds : 1);
    countdown->SetText(std::to_string(CeilToInt(secondsLeft)));
    whileWatching->SetActive(secondsLeft > 0);
    whenEarned->SetActive(secondsLeft <= 0);
}

bool LocalBannerView::IsReady() const { return allowed && LocalAds().HasFill(); }

void LocalBannerView::SetPosition(AdScreenPosition newPosition) {
    if (newPosition != AdScreenPosition::Undefined) position = newPosition;
    Place();
}

// The smaller ratio keeps the strip's shape. On 1920 by 1080 the scale is 1.5, so 440 by 56
// becomes 660 by 84, and at `BottomCenter` it starts at (630, 0).
Rect LocalBannerView::RectInPixels() const {
    const Vec2 screen(Screen::Size());
    const Vec2 pixels = SizeOf(size) * std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
    return {(screen - pixels) * ScreenAnchorOf(position), pixels};
}

// Switching on twice keeps the one routine. Switching off stops it before the canvas goes, so that
// it cannot put up another.
void LocalBannerView::SetActive(bool active) {
    if (!active) {
        serving.Stop();
        Destroy(std::exchange(canvas, {}));
    } else if (!serving) {
        serving = OutsideHost().StartRoutine(Serve());
    }
}

// The wait for a frame keeps the impression event out of `SetActive`.
Routine LocalBannerView::Serve() {
    for (;;) {
        co_await NextFrame();
        co_await Until([this] { return IsReady(); });
        Present();
        const int interval = AdMediation::Get().settings.bannerRefreshInterval;
        const float refreshTime = Time::UnscaledNow() + static_cast<float>(interval);
        // An interval of 0 keeps the creative for as long as the banner is ready.
        co_await Until([&] { return !IsReady() || (interval > 0 && Time::UnscaledNow() >= refreshTime); });
        // On a mere refresh the old creative stays until `Present` replaces it, so the strip
        // leaves no gap.
        if (!IsReady()) Destroy(canvas);
    }
}

void LocalBannerView::Present() {
    const AdInventory::Ad ad = AdInventory::Get().Next(AdKind::Banner);
    Destroy(canvas);
    canvas = Instantiate(ad.view, OutsideHost().transform());
    canvas->GetComponentInChildren<Button>()->onClick.Add(this, [this] {
        events.OnClicked.Raise();
        LocalAds().OpenLink();
    });
    Place();
    events.OnImpression.Raise(ad.impression);
}

void LocalBannerView::Place() const {
    if (!canvas) return;
    const Vec2 anchor = ScreenAnchorOf(position);
    // Uses the same anchor and size as `RectInPixels`; the two must change together or the
    // reported area will not match the strip.
    canvas->GetComponentInChildren<Button>()->rectTransform().Place({anchor, anchor}, {}, SizeOf(size), anchor);
}

}  // namespace dentwell
