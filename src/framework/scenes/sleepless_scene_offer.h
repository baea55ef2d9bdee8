#pragma once

#include "framework/scenes/scene_offer.h"

namespace dentwell::Zelq {

/// Keeps the screen awake in the scenes of its list. It never shows anything.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetNeverSleep(bool never);

    /// True keeps the screen awake everywhere.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return kOfferPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

private:
    static constexpr int kOfferPriority = 80;
};

class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return slepless_scenes; }

    SceneNames slepless_scenes;
};

}  // namespace dentwell::Zelq
