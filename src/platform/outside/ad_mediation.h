#pragma once

#include <map>
#include <string>

#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/outside/ad_types.h"

namespace dentwell {

enum class AdAudience { Undefined, Children, NotChildren };
enum class AdConsent { NotGiven, Accepted, Denied };
enum class AdSize { NotChosen, Banner, Leaderboard };

/// A set of formats has one bit for each `AdKind`.
constexpr int FormatBit(AdKind kind) { return 1 << static_cast<int>(kind); }

/// The point of the screen, in 0..1 from the bottom left, that a banner at that position keeps to.
Vec2 ScreenAnchorOf(AdScreenPosition position);

/// What happens to the ads of one format. Failures carry their reason.
struct AdEvents {
    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    Event<const std::string&> OnFailedToShow;
    Event<const AdImpression&> OnImpression;
    Event<> OnClicked;
    Event<> OnCompleted;  // a rewarded video has been watched to its end; it is still open
    Event<> OnClosed;
};

class BannerView : public Tracked {
public:
    virtual bool IsReady() const = 0;
    virtual AdScreenPosition Position() const = 0;
    virtual void SetPosition(AdScreenPosition position) = 0;
    /// From the bottom left of the screen.
    virtual Rect RectInPixels() const = 0;
    virtual void SetActive(bool active) = 0;

    AdEvents events;
};

/// Loads and shows ads. No event is ever raised inside a call.
class MediationManager : public Tracked {
public:
    /// The listener is called when the manager has finished starting, or next frame if it already has.
    virtual void WhenInitialized(Action listener) = 0;
    virtual bool IsAdReady(AdKind kind) const = 0;
    /// Ends in the format's `OnClosed` or `OnFailedToShow`.
    virtual void ShowAd(AdKind kind) = 0;
    virtual void EnableAd(AdKind kind, bool enabled) = 0;
    virtual BannerView& GetBannerView(AdSize size) = 0;
    virtual void SetReturnToAppAdsEnabled(bool enabled) = 0;
    virtual void OpenDebugger() = 0;

    AdEvents interstitial;
    AdEvents rewarded;
};

/// The service cannot run on this device.
class MediationUnsupported : public Error {
public:
    using Error::Error;
};

/// The service that chooses among ad networks.
class AdMediation {
public:
    struct Settings {
        bool debugMode = false;
        bool mutedAdSounds = false;
        bool allowInterstitialsWhenVideoCostIsLower = false;
        int interstitialInterval = 0;   // seconds
        int bannerRefreshInterval = 0;  // seconds
        AdAudience taggedAudience = AdAudience::Undefined;
        AdConsent userConsent = AdConsent::NotGiven;
    };

    /// How the service has been set up for this game.
    struct Preset {
        int allowedFormats = 0;
        AdSize bannerSize = AdSize::NotChosen;
        int managersCount = 1;
    };

    struct ManagerRequest {
        int managerIndex = 0;
        int enabledFormats = 0;
        std::map<std::string, std::string> extras;  // passed on to the networks
    };

    static AdMediation& Get();
    virtual ~AdMediation() = default;

    virtual std::string Version() const = 0;
    /// Throws when the service cannot start.
    virtual MediationManager& Initialize(const ManagerRequest& request) = 0;
    /// Empty until that manager has been initialized.
    virtual Ref<MediationManager> Manager(int index) = 0;
    virtual void RestartInterstitialInterval() = 0;
    /// Whether the scene places a banner through the service itself, and not through the game's rules.
    virtual bool SceneHasOwnBanner() const = 0;
    /// Writes its findings to the log.
    virtual void ValidateIntegration() = 0;

    Settings settings;
    Preset preset;
};

}  // namespace dentwell
