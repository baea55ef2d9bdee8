#pragma once

#include "framework/scenes/scene_offer.h"
#include "platform/core/ref.h"

namespace dentwell {

class MediationManager;

/// An offer that shows an interstitial while the screen is dark, and never leads anywhere.
class AdOffer : public Zelq::ISceneOffer {
public:
    bool IsValid() override { return true; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    bool CanBeShown(const std::string& current, const std::string&) override { return CanBeShown(current); }
    virtual bool CanBeShown(const std::string& current) = 0;

protected:
    virtual void OnShow(const std::string& /*current*/) {}
    Zelq::OfferReply ShowThrough(Ref<MediationManager> manager, const std::string& current);
};

/// Asked last. Its list holds the scenes after which there is no ad; how often there is one is up to the service.
class InterstitialAdsBaseOffer : public AdOffer {
public:
    using AdOffer::CanBeShown;

    bool IsEmpty() override { return false; }
    int priority() const override { return -300; }
    bool CanBeShown(const std::string& current) override;
    Zelq::OfferReply TryShow(const std::string& current, const std::string& target) override;
};

/// The second manager's interstitial for players without the usual ads, after the scenes in its list.
class PremiumInterAdBaseOffer : public AdOffer {
public:
    using AdOffer::CanBeShown;

    bool IsEmpty() override { return ScenesList().empty(); }
    int priority() const override { return -290; }
    bool CanBeShown(const std::string& current) override;
    Zelq::OfferReply TryShow(const std::string& current, const std::string& target) override;
};

}  // namespace dentwell
