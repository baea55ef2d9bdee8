/*
 * Counts watched ads, saves the count in the preferences and reveals promo codes as it grows.
 * WatchAd is offered as an operation to the outside; it changes the count and the revealed text,
 * and FixedUpdate copies both to the labels.
 */
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace dentwell {

namespace {

constexpr std::string_view kWatchedKey = "watchingADS";
constexpr std::string_view kRevealedKey = "Promocodess";
constexpr int kAdsPerCode = 10;
constexpr std::array kCodes{"DENT-10", "SKID_20", "NITRO-30", "AIRTIME_40", "WRECK-50"};
// Five codes at ten ads each make 50, and adding a code raises the total by itself.
constexpr int kAdsForAll = kAdsPerCode * kCodes.size();

/// A panel that reveals a promo code for every ten ads watched.
class PromoADS : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("watchingCount", watchingCount);
        fields.Required("PromoPanel", PromoPanel);
        fields.Optional("revealed", revealed);
        fields.Operation("WatchAd", this, &PromoADS::WatchAd);
    }

private:
    void Start() override {
        watcingAds = Preferences::GetInt(kWatchedKey);
        // The text set in the content serves as the fallback until a code has been saved.
        revealed = Preferences::GetString(kRevealedKey, revealed);
    }

    void FixedUpdate() override {
        watchingCount->SetText(fmt::format("{} / {}", watcingAds, kAdsForAll));
        PromoPanel->SetText("PROMO:\n" + revealed);
    }

    void WatchAd() {
        // Stops at the total: 49 becomes 50, and 50 stays 50. This also keeps the index into
        // kCodes below its size.
        watcingAds = std::min(watcingAds, kAdsForAll - 1) + 1;
        Preferences::SetInt(kWatchedKey, watcingAds);
        // Zero is divisible by ten as well, so without the first test a count that reaches 0 from
        // below would reveal a code.
        if (watcingAds <= 0 || watcingAds % kAdsPerCode != 0) return;
        // The text is rebuilt from the start each time. At 20 ads the loop runs for code 1 alone,
        // giving the first two codes; at 50 it ends with index 4, the last.
        revealed = kCodes[0];
        for (int code = 1; code < watcingAds / kAdsPerCode; ++code) revealed += fmt::format(" \n {}", kCodes[code]);
        Preferences::SetString(kRevealedKey, revealed);
    }

    Ref<Text> watchingCount;
    Ref<Text> PromoPanel;
    std::string revealed;
    int watcingAds = 0;
};

const Registered<PromoADS> kTypes;

}  // namespace
}  // namespace dentwell
