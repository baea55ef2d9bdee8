/*
 * Reads the `ads` device section into one settings object for the run and deals out ads from the
 * inventory resource. The in-game placements ask HasFill first and then draw from Next, which
 * pairs a format's layout with the creative whose turn it is. The turn counters sit in the loaded
 * inventory, so whoever draws a format moves the same rotation on.
 */
#include "platform/outside/local_ads.h"

#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/prelude.h"

namespace dentwell {

namespace {
const DeviceSection<LocalAdSettings> kSection{"ads"};
const Registered<AdInventory> kTypes;
}  // namespace

void LocalAdSettings::Describe(Fields& fields) {
    fields.Optional("fill", fill);
    fields.Optional("failToShow", failToShow);
    fields.Optional("failToStart", failToStart);
    fields.Optional("debug", debug);
    fields.Optional("audience", audience);
    fields.Optional("consent", consent);
    fields.Optional("interstitialInterval", interstitialInterval);
    fields.Optional("bannerRefreshInterval", bannerRefreshInterval);
    fields.Optional("rewardedSeconds", rewardedSeconds);
    fields.Optional("managers", managers);
    fields.Optional("link", link);
}

bool LocalAdSettings::HasFill() const { return enabled && fill && Device().reachable; }

void LocalAdSettings::OpenLink() const {
    if (!link.empty()) Application::OpenUrl(link);
}

void FieldCodec<LocalAdSettings>::Read(const Node& node, LocalAdSettings& settings, const Reading& reading) {
    // The plain string `none` clears `enabled` and is not read as a record, so the other fields
    // keep their values.
    settings.enabled = !node.IsString() || node.AsString() != "none";
    if (settings.enabled) detail::ReadRecord(node, Fields::Of(settings), reading);
}

LocalAdSettings& LocalAds() { return RunState<LocalAdSettings>(); }

AdInventory& AdInventory::Get() { return *Resources::Load<AdInventory>("outside/ads/inventory"); }

void AdInventory::Describe(Fields& fields) {
    fields.Required("network", network);
    fields.Required("layouts", layouts);
    fields.Required("creatives", creatives);
    fields.Optional("pictures", pictures);
}

void AdInventory::OnLoaded() {
    // Next takes the turn modulo the number of creatives, which needs at least one.
    if (creatives.empty()) throw Error("an inventory needs a creative");
}

void AdInventory::LetGoOfPictures() const {
    if (!pictures.empty()) Resources::UnloadUnused(pictures);
}

AdInventory::Ad AdInventory::Next(AdKind format) {
    // The formats begin at different places, so that the banner does not repeat the ad that has just closed.
    const std::size_t turn = served[format]++ + 2 * static_cast<std::size_t>(format);
    const Node& creative = creatives[turn % creatives.size()];
    return {layouts.at(format).With(creative), {format, network, creative["id"].AsString()}};
}

}  // namespace dentwell
