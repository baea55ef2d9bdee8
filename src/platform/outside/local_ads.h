#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.h"
#include "platform/outside/ad_mediation.h"

// What the local mediation and the local in-game placements share: their settings and their stock of ads.
namespace dentwell {

/// `ads` in device.yaml.
struct LocalAdSettings {
    bool enabled = true;  // `ads: none` clears it
    bool fill = true;
    bool failToShow = false;
    bool failToStart = false;
    bool debug = false;
    AdAudience audience = AdAudience::NotChildren;
    AdConsent consent = AdConsent::NotGiven;
    int interstitialInterval = 120;  // seconds
    int bannerRefreshInterval = 30;  // seconds
    float rewardedSeconds = 5;
    int managers = 1;
    std::string link;  // what a click on an ad opens

    void Describe(Fields& fields);
    /// Whether there are ads to be had now.
    bool HasFill() const;
    void OpenLink() const;
};

template <>
struct FieldCodec<LocalAdSettings> {
    static void Read(const Node& node, LocalAdSettings& settings, const Reading& reading);
};

LocalAdSettings& LocalAds();

/// content/outside/ads/inventory.yaml: a layout for each format, and the creatives that fill them in.
class AdInventory : public Resource {
public:
    struct Ad {
        Template view;
        AdImpression impression;
    };

    static AdInventory& Get();
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Each format goes through the creatives in turn. `Native` is a placement's poster.
    Ad Next(AdKind format);
    /// Once a full-screen ad has closed, what only it showed need not stay in memory until the next one.
    void LetGoOfPictures() const;

private:
    std::string network;
    std::map<AdKind, Template> layouts;
    std::vector<Node> creatives;  // the layouts' parameters, with an `id` among them
    std::string pictures;         // the folder of the creatives' pictures
    std::map<AdKind, std::size_t> served;
};

}  // namespace dentwell
