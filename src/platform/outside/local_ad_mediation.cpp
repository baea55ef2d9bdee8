/*
 * Stands in for an ad service with ads from a local stock. `AdMediation::Get` gives the run's one
 * mediation, which creates managers by index and shares one `Pacing` among them, so that a
 * full-screen ad or an interval in one manager counts for all. Each manager does its work in
 * routines on the outside host: `StartUp` announces the stock, and `ShowAd` starts either `Play`
 * or `FailToShow`. These wait before they raise events, which keeps events out of the caller's own
 * call. Times are unscaled, because an open ad holds game time.
 */
#include <limits>

#include "platform/outside/ad_mediation.h"
#include "platform/outside/local_ad_views.h"
#include "platform/outside/local_ads.h"
#include "platform/outside/outside_host.h"
#include "platform/prelude.h"

namespace dentwell {

namespace {

constexpr float kFailureDelay = 0.1f;  // seconds
// Formats outside this set, such as `AppOpen`, are never served, even when a request enables them.
constexpr int kServedFormats =
    FormatBit(AdKind::Banner) | FormatBit(AdKind::Interstitial) | FormatBit(AdKind::Rewarded);

/// A listener that throws must not leave an ad on the screen for ever.
template <class... Parameters, class... Args>
void Tell(const Event<Parameters...>& event, const Args&... args) {
    Guarded(OutsideHost(), [&] { event.Raise(args...); });
}

/// What the managers share.
struct Pacing {
    // Minus infinity makes the time left 0 until an interstitial has closed or the interval is
    // restarted, so the first one need not wait.
    float intervalStart = -std::numeric_limits<float>::infinity();  // unscaled seconds
    bool showing = false;

    // With an interval of 60 that began at 100, the answer at 130 is 30; from 160 on it is 0.
    float SecondsToInterstitial() const {
        const auto interval = static_cast<float>(AdMediation::Get().settings.interstitialInterval);
        return std::max(0.0f, intervalStart + interval - Time::UnscaledNow());
    }
};

class LocalManager final : public MediationManager {
public:
    LocalManager(AdMediation::ManagerRequest asked, Pacing& shared) : request(std::move(asked)), pacing(shared) {
        OutsideHost().StartRoutine(StartUp());
    }

    void WhenInitialized(Action listener) override { OutsideHost().StartRoutine(TellWhenStarted(std::move(listener))); }

    // A banner answers for itself and may be ready while a full-screen ad shows. The interval
    // holds back interstitials only, not rewarded videos.
    bool IsAdReady(AdKind kind) const override {
        if (kind == AdKind::Banner) return banner.IsReady();
        if (kind == AdKind::Interstitial && pacing.SecondsToInterstitial() > 0) return false;
        return Serves(kind) && LocalAds().HasFill() && !pacing.showing;
    }

    // Readiness is asked once, so that the reason given fits the choice made: "Playback failed"
    // when the ad was ready but the settings ask for a failure, otherwise "Not ready".
    void ShowAd(AdKind kind) override {
        const bool ready = IsAdReady(kind);
        if (ready && !LocalAds().failToShow) {
            OutsideHost().StartRoutine(Play(kind));
        } else {
            OutsideHost().StartRoutine(FailToShow(kind, ready ? "Playback failed" : "Not ready"));
        }
    }

    // Switching `Interstitial`, bit 2, off in a set of 7 leaves 5. The banner keeps its own copy
    // of the answer and must be told. Before the start `Serves` is false for every format, so
    // `StartUp` tells it again.
    void EnableAd(AdKind kind, bool enabled) override {
        int& formats = request.enabledFormats;
        formats = enabled ? formats | FormatBit(kind) : formats & ~FormatBit(kind);
        banner.SetAllowed(Serves(AdKind::Banner));
    }

    // `NotChosen` leaves the size as it is, for callers that only want the view. A new size shows
    // when the banner is next placed.
    BannerView& GetBannerView(AdSize size) override {
        if (size != AdSize::NotChosen) banner.size = size;
        return banner;
    }

    /// There is no stock of such ads: coming back to a window is too common on a desktop.
    void SetReturnToAppAdsEnabled(bool enabled) override { returnToAppAds = enabled; }

    void OpenDebugger() override {
        std::string report = fmt::format("Manager {}\n", request.managerIndex);
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
            report += fmt::format("{}: {}\n", EnumName(kind),
                                  !Serves(kind)     ? "off"
                                  : IsAdReady(kind) ? "ready"
                                                    : "not ready");
        }
        report += fmt::format("Next interstitial in {:.0f} s\n", pacing.SecondsToInterstitial());
        report +=
            fmt::format("Return to app: {}, muted: {}\n", returnToAppAds, AdMediation::Get().settings.mutedAdSounds);
        for (const auto& [key, value] : request.extras) report += fmt::format("{} = {}\n", key, value);
        CoveringView::Open(Template::Load("outside/ads/debugger").With(Node::Map({{"report", report}})));
    }

private:
    bool Serves(AdKind kind) const { return started && (request.enabledFormats & kServedFormats & FormatBit(kind)); }
    AdEvents& EventsOf(AdKind kind) {
        return kind == AdKind::Banner ? banner.events : kind == AdKind::Rewarded ? rewarded : interstitial;
    }

    // The frame's wait gives the caller time to add listeners before the first load events.
    // `started` has to be set before the rest, since `Serves` depends on it.
    Routine StartUp() {
        co_await NextFrame();
        started = true;
        banner.SetAllowed(Serves(AdKind::Banner));
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) Load(kind);
    }

    // The first wait keeps the listener out of the call to `WhenInitialized` even when the manager
    // has long started.
    Routine TellWhenStarted(Action listener) {
        co_await NextFrame();
        co_await Until([this] { return started; });
        listener();
    }

    // Nothing is fetched: this only reports whether there is stock. A format that is off, or a
    // manager not yet started, raises nothing.
    void Load(AdKind kind) {
        if (!Serves(kind)) return;
        if (LocalAds().HasFill()) return Tell(EventsOf(kind).OnLoaded);
        Tell(EventsOf(kind).OnFailedToLoad, std::string("No fill"));
    }

    // The reason is taken by value because the routine outlives the call that started it.
    Routine FailToShow(AdKind kind, std::string reason) {
        co_await RealSeconds(kFailureDelay);
        Tell(EventsOf(kind).OnFailedToShow, reason);
    }

    // Shows one ad from opening to closing. The view's reference turns empty when the view is
    // destroyed, and that is the sign that the ad was closed.
    Routine Play(AdKind kind) {
        AdEvents& events = EventsOf(kind);
        const AdInventory::Ad ad = AdInventory::Get().Next(kind);
        const Ref<FullScreenAd> view = CoveringView::Open(ad.view).As<FullScreenAd>();
        view->OnClicked.Add(this, [&events] {
            events.OnClicked.Raise();
            LocalAds().OpenLink();
        });
        pacing.showing = true;
        // Draws the full countdown at once, as `CountDown` does not begin until the next frame.
        if (kind == AdKind::Rewarded) view->ShowCountdown(LocalAds().rewardedSeconds, LocalAds().rewardedSeconds);
        co_await NextFrame();
        Tell(events.OnImpression, ad.impression);
        // Returns when the time is up or the view has gone. A video watched to its end stays open,
        // hence the further wait for the view to go.
        if (kind == AdKind::Rewarded) co_await CountDown(view);
        co_await Until([&view] { return !view; });
        // The shared state is settled before `OnClosed`, so that a listener asking `IsAdReady`
        // there no longer finds this ad showing, and finds the new interval already running after
        // an interstitial.
        pacing.showing = false;
        if (kind == AdKind::Interstitial) pacing.intervalStart = Time::UnscaledNow();
        Tell(events.OnClosed);
        Load(kind);
        co_await NextFrame();  // by when what was drawn of the view has gone too
        AdInventory::Get().LetGoOfPictures();
    }

    // Works from a fixed end time, so uneven frames add no drift. Closing the view early ends the
    // loop without `OnCompleted`, and so without a reward; at zero the finished state is drawn
    // first and the event follows.
    Routine CountDown(Ref<FullScreenAd> view) {
        const float total = LocalAds().rewardedSeconds;
        const float end = Time::UnscaledNow() + total;
        while (view) {
            const float left = end - Time::UnscaledNow();
            view->ShowCountdown(left, total);
            if (left <= 0) co_return Tell(rewarded.OnCompleted);
            co_await NextFrame();
        }
    }

    AdMediation::ManagerRequest request;
    Pacing& pacing;
    LocalBannerView banner;
    bool started = false;
    bool returnToAppAds = false;
};

/// Shows the first manager's banner while it is enabled, for a scene that does without the game's banner rules.
class BannerComponent final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("position", position); }

private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    // Works on manager 0 alone and does nothing if that has not been initialized. The position is
    // set before the banner is switched on, so that it first appears in the right place.
    void Switch(bool on) const {
        const Ref<MediationManager> manager = AdMediation::Get().Manager(0);
        if (!manager) return;
        BannerView& banner = manager->GetBannerView(AdSize::NotChosen);
        banner.SetPosition(position);
        banner.SetActive(on);
    }

    AdScreenPosition position = AdScreenPosition::BottomCenter;
};

const Registered<BannerComponent> kTypes;

/// A mediation with one network, whose ads are the game's own driving tips.
class LocalAdMediation final : public AdMediation {
public:
    // Copies the local settings as starting values. The managers read `settings` at each use, so
    // later changes to the interval or the refresh time take effect.
    LocalAdMediation() {
        const LocalAdSettings& local = LocalAds();
        settings.debugMode = local.debug;
        settings.interstitialInterval = local.interstitialInterval;
        settings.bannerRefreshInterval = local.bannerRefreshInterval;
        settings.taggedAudience = local.audience;
        settings.userConsent = local.consent;
        preset = {local.enabled ? kServedFormats : 0, AdSize::Banner, local.managers};
    }

    std::string Version() const override { return "Local 1.0"; }

    MediationManager& Initialize(const ManagerRequest& request) override {
        if (LocalAds().failToStart) throw MediationUnsupported("Ads are not supported on this device");
        // A second request for the same index returns the existing manager and ignores the new
        // formats and extras. A map keeps its elements where they are, which the references handed
        // out and the running routines rely on.
        return managers.try_emplace(request.managerIndex, request, pacing).first->second;
    }

    Ref<MediationManager> Manager(int index) override {
        const auto found = managers.find(index);
        return found == managers.end() ? nullptr : &found->second;
    }

    void RestartInterstitialInterval() override { pacing.intervalStart = Time::UnscaledNow(); }
    bool SceneHasOwnBanner() const override { return static_cast<bool>(FindObjectOfType<BannerComponent>()); }

    void ValidateIntegration() override {
        Log::Info("Ad mediation {}: {} of {} managers started, {}", Version(), managers.size(), preset.managersCount,
                  LocalAds().HasFill() ? "ads in stock" : "no fill");
    }

private:
    // Declared before the managers, which hold references to it, so that it is destroyed after
    // them.
    Pacing pacing;
    std::map<int, LocalManager> managers;
};

}  // namespace

// `BottomRight` is 5, and 5 % 3 picks column 2, giving (1, 0). `Undefined` is 9, which gives the
// middle of the screen, (0.5, 0.5).
Vec2 ScreenAnchorOf(AdScreenPosition position) {
    constexpr float kColumns[] = {0.5f, 0, 1};
    const float y = IsAtTop(position) ? 1 : IsAtBottom(position) ? 0 : 0.5f;
    return {kColumns[static_cast<int>(position) % 3], y};
}

AdMediation& AdMediation::Get() { return RunState<LocalAdMediation>(); }

}  // namespace dentwell
