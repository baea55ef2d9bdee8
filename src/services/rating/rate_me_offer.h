#pragma once

#include "framework/scenes/scene_offer_base.h"
#include "platform/core/ref.h"

namespace dentwell::Zelq {

/// Leads through the rating dialog's scene on leaving one of the scenes in its list.
class RataMeBaseOffer : public SceneOfferBase, public Tracked {
public:
    using SceneOfferBase::CanBeShown;

    RataMeBaseOffer() { allowOnSameScene = true; }

    int priority() const override { return 50; }
    bool type() const override { return true; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current) override;
    OfferReply OnShow(const std::string& current) override;

protected:
    virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

private:
    void OnCloseDialog();
};

}  // namespace dentwell::Zelq
