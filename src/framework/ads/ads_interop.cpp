/*
 * Holds which ad types are enabled, along with the sound and visibility flags that go with ads,
 * and tells listeners of changes. InitAndGetAd sets the supported and minimum types and then
 * settles the enabled ones from the stored choice. Later changes go through SetEnabledAds, which
 * limits, stores and announces them.
 */
#include "framework/ads/ads_interop.h"

#include "framework/events/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq::AdsInterop {
namespace {

/// Only its sign counts when it is read back: above 0 is every supported type, else the minimum.
constexpr std::string_view kEnabledAdsPref = "typesadsavailable";

struct AdState {
    AdTypeFlags enabled = AdTypeFlags::None;
    AdTypeFlags supported = AdTypeFlags::Everything;
    AdTypeFlags minimum = AdTypeFlags::None;
    bool muteSounds = false;
    bool fullscreenAdVisible = false;
    bool childrenAudience = false;
    SafeEvent<AdTypeFlags> enabledChanged;
    SafeEvent<bool> muteChanged;
    SafeEvent<bool> visibilityChanged;

    AdState() { enabled = Allowed(Wanted()); }

    // The minimum is added before the mask, so an unsupported type never gets through: wanted 1
    // with minimum 2 and supported 5 gives 1.
    AdTypeFlags Allowed(AdTypeFlags wanted) const { return (wanted | minimum) & supported; }

    AdTypeFlags Wanted() const {
        if (Preferences::HasKey(kEnabledAdsPref))
            return Preferences::GetInt(kEnabledAdsPref, 1) > 0 ? supported : minimum;
        return enabled == AdTypeFlags::None ? supported : enabled;
    }
};

AdState& State() { return RunState<AdState>(); }

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
    AdState& ads = State();
    ads.supported = supported;
    ads.minimum = minimum;
    const AdTypeFlags wanted = ads.Wanted();
    // With nothing enabled so far, the value is set without being stored or announced.
    if (ads.enabled == AdTypeFlags::None) return ads.enabled = ads.Allowed(wanted);
    SetEnabledAds(wanted);
    return wanted;
}

void SetEnabledAds(AdTypeFlags value) {
    AdState& ads = State();
    value = ads.Allowed(value);
    if (value == ads.enabled) return;
    // The minimum is stored as 0, so that it is read back as whatever the minimum is by then.
    Preferences::SetInt(kEnabledAdsPref, value == ads.minimum ? 0 : static_cast<int>(value));
    NextFrameCall::SavePrefs();
    ads.enabled = value;
    ads.enabledChanged.Invoke(value);
}

bool AllowAdditionalAd() {
    return enabledAds() != AdTypeFlags::None && enabledAds() != minimumAds() && Device().mobile;
}

// Listeners hear only real changes, whereas SetFullscreenAdVisible calls them every time.
void SetMuteSounds(bool mute) {
    if (std::exchange(State().muteSounds, mute) != mute) State().muteChanged.Invoke(mute);
}

void SetFullscreenAdVisible(bool visible) {
    State().fullscreenAdVisible = visible;
    State().visibilityChanged.Invoke(visible);
}

AdTypeFlags enabledAds() { return State().enabled; }
// Writing through this reference leaves the enabled types as they are until SetEnabledAds or
// InitAndGetAd next runs.
AdTypeFlags& supportedAds() { return State().supported; }
AdTypeFlags& minimumAds() { return State().minimum; }
bool muteSounds() { return State().muteSounds; }
bool isFullscreenAdVisible() { return State().fullscreenAdVisible; }
bool& isChildrenAudience() { return State().childrenAudience; }
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return State().enabledChanged; }
SafeEvent<bool>& OnMuteSoundsChanged() { return State().muteChanged; }
SafeEvent<bool>& OnFullscreenAdVisibilityChanged() { return State().visibilityChanged; }

}  // namespace dentwell::Zelq::AdsInterop
