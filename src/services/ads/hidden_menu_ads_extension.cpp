/*
 * Adds a block to the developer menu for showing ads, moving the banner and watching what each
 * format reports. OnCreateMenu builds the block, which lays out its rows from the top down, then
 * subscribes to AdsManager and, if the service has started, to the mediation manager. The events
 * write into the text fields of the format they belong to. While the block exists the interstitial
 * interval is 0; OnClosedMenu puts the saved value back and destroys the block, ending its
 * subscriptions.
 */
#include "framework/events/delayed_call_handler.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "platform/core/run_state.h"
#include "platform/outside/ad_mediation.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"

namespace dentwell {

namespace {

using Ui = Zelq::CanvasConstructor;

// In canvas units.
constexpr float kRowHeight = 75;
constexpr float kLineHeight = 32;
constexpr float kGap = 10;

constexpr float kBannerShare = 0.17f;  // of the screen's height
// Positions are computed as row * 3 + column, so AdScreenPosition must number the top row 0 to 2
// and the bottom row 3 to 5, each from left to right.
constexpr int kPositionsInRow = 3;
constexpr float kBannerRulesDelay = 1;  // game seconds
constexpr Color kFieldColor{190 / 255.0f, 200 / 255.0f, 200 / 255.0f};

/// What one format's row shows.
class AdFormat : public Tracked {
public:
    // The text fields must exist by now, since the handlers write to them without a check.
    void Listen(AdEvents& events) {
        events.OnLoaded.Add(this, &AdFormat::Loaded);
        events.OnFailedToLoad.Add(this, [this](const std::string& error) { adReadyInfo->SetText("Failed: " + error); });
        events.OnFailedToShow.Add(this,
                                  [this](const std::string& error) { adStatus->SetText("Show failed: " + error); });
        events.OnClicked.Add(this, [this] { adStatus->SetText("Clicked"); });
        // The banner takes its network from each impression as it comes, since one banner may have
        // many while it stays up.
        if (type == AdKind::Banner) events.OnImpression.Add(this, &AdFormat::BannerSeen);
    }

    void Loaded() { adReadyInfo->SetText("Ready"); }

    void Shown() {
        completeCalled = false;
        adStatus->SetText("Visible");
    }

    void Completed() {
        completeCalled = true;
        adStatus->SetText("Completed");
    }

    void Closed() {
        // Reads the flag and clears it for the next ad. Shown, Completed, Closed ends in "Reward
        // received", while Shown, Closed ends in "Reward failed", so completion has to arrive
        // before closing.
        const bool earned = std::exchange(completeCalled, false);
        adStatus->SetText(type != AdKind::Rewarded ? "Completed" : earned ? "Reward received" : "Reward failed");
    }

    void ShowLastNetwork() { ShowNetwork(AdsManager::GetInfoLastActiveAd(type)); }

    void BannerSeen(const AdImpression& impression) {
        Shown();
        ShowNetwork(AdsManager::NetworkInfo(impression));
    }

    AdKind type = AdKind::None;
    Ref<Text> adStatus;
    Ref<Text> adReadyInfo;
    Ref<InputField> lastAdNetwork;

private:
    void ShowNetwork(const std::string& network) {
        lastAdNetwork->SetText("Last " + EnumName(type) +
                               (network.empty() ? " information not found" : ": " + network));
    }

    bool completeCalled = false;
};

/// The developer menu's block for trying each ad format. Its listeners end with it.
class HiddenMenuAdsExtension : public Tracked {
public:
    /// Gives the depth below the block.
    float Build(RectTransform& parent, float top) {
        contentRect = parent;
        y = top;
        // Saves the interval and sets it to 0 in one step. CleanUp must run once for each Build,
        // or the setting stays at 0.
        interstiitalInterval = std::exchange(AdMediation::Get().settings.interstitialInterval, 0);
        LeaveRoomForBanner();
        Ui::AddText("- - - ADS - - -", parent, kLineHeight, Advance(kLineHeight)).SetColor(kWhite);
        // The rows come before Listen, as they create the fields that the handlers fill. Starting
        // from a top of 0, the title takes 32, the three formats 117 each, the banner's place row
        // 75 and the service row 75, so Build returns 533.
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) AddFormatScope(kind);
        AddServiceRow();
        Listen();
        return y;
    }

    void CleanUp() const {
        AdMediation::Get().settings.interstitialInterval = interstiitalInterval;
        AdsManager::ResetLastInterstitialTime();
        // Takes a free function and not a method of the block, which is destroyed right after
        // CleanUp, before the delay has passed.
        Zelq::DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, kBannerRulesDelay,
                                                    true);
    }

private:
    // Gives the current depth and moves past the new element: at y = 100, a row of 75 is placed at
    // 100 and leaves y at 175.
    float Advance(float height) { return std::exchange(y, y + height); }
    RectTransform& AddRow() { return Ui::AddHorizontal(*contentRect, kRowHeight, Advance(kRowHeight)); }
    // The kind is the array index, so the three formats must be numbered 0 to 2.
    AdFormat& Format(AdKind kind) { return adFormats[static_cast<int>(kind)]; }

    void LeaveRoomForBanner() const {
        RectTransform& view = *contentRect->ParentRect();
        // The anchors are set outright, so repeated calls do not shrink the view further. A banner
        // on top leaves the view 0 to 0.83 of its parent's height, otherwise 0.17 to 1.
        const bool onTop = IsAtTop(AdsManager::GetAdPos());
        view.SetAnchors({view.AnchorMin().x, onTop ? 0 : kBannerShare},
                        {view.AnchorMax().x, onTop ? 1 - kBannerShare : 1});
    }

    void AddFormatScope(AdKind kind) {
        AdFormat& format = Format(kind);
        format.type = kind;
        RectTransform& row = AddRow();
        AddControl(kind, row);
        for (Ref<Text>* field : {&format.adReadyInfo, &format.adStatus}) {
            *field = Ui::AddText(row, kFillParent);
            (*field)->SetColor(kWhite);
        }
        // Must come before the network field takes its depth, so that this row lies between the
        // controls and the field.
        if (kind == AdKind::Banner) AddBannerPlaceRow();
        format.lastAdNetwork = Ui::AddInputField(*contentRect);
        format.lastAdNetwork->GetComponent<Image>()->SetColor(kFieldColor);
        // Takes 42 units of depth for a field of 32, leaving the gap of 10 below it. The depth is
        // negated because y grows upwards in the canvas.
        format.lastAdNetwork->rectTransform().Place({{0, 1}, {1, 1}}, {0, -Advance(kLineHeight + kGap)},
                                                    {0, kLineHeight}, {0.5f, 1});
        format.ShowLastNetwork();
        // An ad loaded before the menu opened will not raise OnLoaded again for this block, so its
        // readiness is asked for here.
        if (adManager && adManager->IsAdReady(kind)) format.Loaded();
    }

    void AddControl(AdKind kind, RectTransform& row) {
        if (kind == AdKind::Interstitial) {
            Ui::AddButton(row, "Interstitial", {this, [this] {
                                                    // Subscribed before the request, because the closing
                                                    // event also comes when nothing could be shown. The
                                                    // handler removes itself, so interstitials started
                                                    // elsewhere do not trigger it.
                                                    AdsManager::OnInterstitialClosed().Add(
                                                        this, &HiddenMenuAdsExtension::InterstitialClosed);
                                                    AdsManager::ShowInterstitial();
                                                }});
        } else if (kind == AdKind::Rewarded) {
            Ui::AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
        } else {
            Ui::AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](Ui::ChangeToggle&, bool on) {
                // Skips a toggle that already matches the banner, which would otherwise set a
                // needless override.
                if (on == AdsManager::GetBannerVisible()) return;
                on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
            });
        }
    }

    void InterstitialClosed() {
        AdsManager::OnInterstitialClosed().Remove(this, &HiddenMenuAdsExtension::InterstitialClosed);
        Format(AdKind::Interstitial).ShowLastNetwork();
    }

    void AddBannerPlaceRow() {
        RectTransform& row = AddRow();
        // The remainder keeps the column, and MoveBanner reads the row from the toggle, which has
        // already changed. From bottom right, 5 % 3 = 2, and with the toggle off the result is 0 *
        // 3 + 2 = 2, top right.
        const auto changeSide = [this] { MoveBanner(static_cast<int>(AdsManager::GetAdPos()) % kPositionsInRow); };
        bannerDownToggle = Ui::AddToggle(row, "Ad Bot|Top", !IsAtTop(AdsManager::GetAdPos()), {this, changeSide});
        for (const auto& [label, top] : {std::pair{"Ad Left", AdScreenPosition::TopLeft},
                                         {"Ad Center", AdScreenPosition::TopCenter},
                                         {"Ad Right", AdScreenPosition::TopRight}}) {
            Ui::AddButton(row, label, {this, [this, column = static_cast<int>(top)] { MoveBanner(column); }});
        }
    }

    void MoveBanner(int column) const {
        const int row = bannerDownToggle->IsOn() ? 1 : 0;
        AdsManager::SetBannerPosition(static_cast<AdScreenPosition>(row * kPositionsInRow + column));
        // Follows the move, since it reads the banner's new position.
        LeaveRoomForBanner();
    }

    void AddServiceRow() {
        RectTransform& row = AddRow();
        for (int index = 0; index < AdMediation::Get().preset.managersCount; ++index) {
            Ui::AddButton(row, fmt::format("Open Debugger {}", index), [index] {
                // The manager is looked up when the button is pressed, so one that is created
                // later still opens, and an absent one does nothing.
                if (const Ref<MediationManager> manager = AdMediation::Get().Manager(index)) manager->OpenDebugger();
            });
        }
        Ui::AddButton(row, "ValidateAd", [] { AdMediation::Get().ValidateIntegration(); });
    }

    void Listen() {
        AdFormat& banner = Format(AdKind::Banner);
        AdFormat& interstitial = Format(AdKind::Interstitial);
        AdFormat& rewarded = Format(AdKind::Rewarded);
        // Each format owns its subscriptions, and the events keep its address. The block therefore
        // lives behind a pointer that can change hands without moving adFormats.
        AdsManager::OnBannerShown().Add(&banner, &AdFormat::Shown);
        AdsManager::OnBannerHidden().Add(&banner, &AdFormat::Closed);
        AdsManager::OnInterstitialShown().Add(&interstitial, &AdFormat::Shown);
        AdsManager::OnInterstitialClosed().Add(&interstitial, &AdFormat::Closed);
        AdsManager::OnRewardedShown().Add(&rewarded, &AdFormat::Shown);
        AdsManager::OnRewardedComplete().Add(&rewarded, &AdFormat::Completed);
        AdsManager::OnRewardedClosed().Add(&rewarded, &AdFormat::Closed);
        // Without a manager the rows still follow AdsManager's events, but loading, failures and
        // clicks are not reported until the menu is built again. Past this point bannerView() must
        // exist too.
        if (!adManager) return;
        banner.Listen(AdsManager::bannerView()->events);
        interstitial.Listen(adManager->interstitial);
        rewarded.Listen(adManager->rewarded);
    }

    // Taken once, when the block is created; a service started later is not picked up.
    Ref<MediationManager> adManager = AdsManager::current();
    Ref<RectTransform> contentRect;
    Ref<Toggle> bannerDownToggle;
    std::array<AdFormat, 3> adFormats;
    int interstiitalInterval = 0;  // seconds; the service's own is 0 while the block is open
    float y = 0;
};

std::unique_ptr<HiddenMenuAdsExtension>& instance() { return RunState<std::unique_ptr<HiddenMenuAdsExtension>>(); }

void AddAdsInfo(std::string& info) {
    const AdMediation& service = AdMediation::Get();
    const AdMediation::Settings& settings = service.settings;
    // The settings are read live, so the interstitial delay reads 0 while the ads block is open.
    info += fmt::format(
        "Mediation: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        service.Version(), EnumName(settings.taggedAudience), settings.interstitialInterval,
        settings.bannerRefreshInterval, EnumName(settings.userConsent));
}

void AddDebugModeToggle(RectTransform& parent) {
    Ui::AddToggle(parent, "Debug Ads", AdMediation::Get().settings.debugMode, [](Ui::ChangeToggle&, bool on) {
        // One toggle drives both the log channel and the service's debug mode, but its first state
        // comes from the service alone.
        Zelq::ZelqDebugExtensions::SetEnabled(AdsLog::kChannel, on);
        AdMediation::Get().settings.debugMode = on;
    });
}

void OnClosedMenu() {
    // Moving the pointer out empties the instance first, so a second close does nothing. The block
    // is destroyed when this statement ends, after its CleanUp.
    if (const auto block = std::move(instance())) block->CleanUp();
}

float OnCreateMenu(RectTransform& parent, float contentHeight) {
    // Closes a block left from an earlier menu. Otherwise the new one would save the interval of 0
    // set by the old one as the service's own, and later restore that.
    OnClosedMenu();
    instance() = std::make_unique<HiddenMenuAdsExtension>();
    return instance()->Build(parent, contentHeight);
}

using Extension = Zelq::HiddenMenuExtensionAttribute;
using Kind = Zelq::HiddenMenuExtension;

const Extension kInfo{Kind::BuildInfo, "HiddenMenuAdsExtension.AddAdsInfo", &AddAdsInfo, 100};
const Extension kDebug{Kind::Utility, "HiddenMenuAdsExtension.AddDebugModeToggle", &AddDebugModeToggle};
const Extension kBlock{Kind::GUIBlock, "HiddenMenuAdsExtension.OnCreateMenu", &OnCreateMenu, -100};
const Extension kClosed{Kind::OnClosed, "HiddenMenuAdsExtension.OnClosedMenu", &OnClosedMenu};

}  // namespace
}  // namespace dentwell
