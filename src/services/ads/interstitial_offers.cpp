/*
 * Decides whether an interstitial is shown after a scene, and through which mediation manager.
 * Both kinds of offer answer CanBeShown from their scene list and show through ShowThrough, but
 * they read the list in opposite ways: for the usual offer it names the scenes to leave out, for
 * the premium one the scenes to include. The concrete classes at the end supply the lists and are
 * registered as scene offers.
 */
#include "services/ads/interstitial_offers.h"

#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_manager.h"
#include "services/rating/rate_me_loader.h"

namespace dentwell {

using Zelq::OfferReply;
using Zelq::SceneLoaderBase::zero_scene;

OfferReply AdOffer::ShowThrough(Ref<MediationManager> manager, const std::string& current) {
    if (!AdsManager::ShowInternal(AdKind::Interstitial, manager)) return OfferReply::Skipped;
    // OnShow runs only once the manager has accepted the request, so an override can count on the
    // ad having been shown through it.
    OnShow(current);
    return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current) {
    return current != zero_scene && !ScenesList().contains(current) && AdsManager::IsInterstitialReady();
}

// The conditions of CanBeShown are not repeated here, so it has to be asked first.
OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current, const std::string&) {
    return ShowThrough(AdsManager::current(), current);
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current) {
    return current != zero_scene && !Zelq::AdsInterop::AllowAdditionalAd() && ScenesList().contains(current);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current, const std::string&) {
    // The promo manager may be absent, and the conditions are checked again right before showing.
    if (!AdsManager::promo() || !CanBeShown(current)) return OfferReply::Skipped;
    return ShowThrough(AdsManager::promo(), current);
}

namespace {

class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    using InterstitialAdsBaseOffer::CanBeShown;

    Zelq::SceneNames ScenesList() const override { return not_allowed_interstitial; }
    /// A player who is about to be asked for a rating is spared the ad.
    bool CanBeShown(const std::string& current) override {
        return !RateMeLoader::CheckIsRateMeNext() && InterstitialAdsBaseOffer::CanBeShown(current);
    }

private:
    Zelq::SceneNames not_allowed_interstitial{"RateMeScene", "PurchaseMeNew"};
};

/// Naming a scene here switches it on.
class PremiumInterAdOffer final : public PremiumInterAdBaseOffer {
public:
    Zelq::SceneNames ScenesList() const override { return showInterAfterScenes; }

private:
    // While this is empty, IsEmpty returns true and CanBeShown refuses every scene.
    Zelq::SceneNames showInterAfterScenes;
};

const Zelq::InitializeSceneOfferAttribute<InterstitialAdsOffer> kInterstitial;
const Zelq::InitializeSceneOfferAttribute<PremiumInterAdOffer> kPremium;

}  // namespace
}  // namespace dentwell
