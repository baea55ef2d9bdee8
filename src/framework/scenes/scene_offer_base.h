#pragma once

#include <limits>

#include "framework/scenes/scene_offer.h"

namespace dentwell::Zelq {

/// An offer with a scene of its own, shown now and then on leaving one of the scenes in its list.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;  // game seconds between two showings

    bool IsValid() override { return true; }
    bool IsEmpty() override;
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    bool IsDelayShowPassed(const std::string& current_scene) const;

    virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    /// For the offer's scene to call when it has done its work.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

protected:
    static const std::string& target_scene();

    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

}  // namespace dentwell::Zelq
