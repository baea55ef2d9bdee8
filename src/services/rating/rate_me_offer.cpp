/*
 * Presents the rating module as one of the framework's scene offers and describes that offer in
 * the hidden menu. OnShow opens the dialog in its scene mode and listens for its closing;
 * OnCloseDialog stops listening and completes the offer. The constants at the end register the
 * offer and the menu's line.
 */
#include "services/rating/rate_me_offer.h"

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "services/rating/rate_me_module.h"

namespace dentwell::Zelq {

bool RataMeBaseOffer::IsEmpty() { return !Device().mobile || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current) {
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    return SceneOfferBase::CanBeShown(current) && ExtraConditions(current, target_scene()) && IsCanBeShown(current);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current) {
    // A refusal, as on a device that is not mobile, skips the offer before anything is subscribed,
    // so no listener is left waiting for a dialog that never opened.
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
    RateMeModule::OnCloseDialogue().Add(this, &RataMeBaseOffer::OnCloseDialog);
    OnShowDialog(current, target_scene());
    return SceneOfferBase::OnShow(current);
}

void RataMeBaseOffer::OnCloseDialog() {
    // Unsubscribing before completion keeps one subscription per showing; otherwise the next
    // OnShow would add another, and one closing would complete the offer twice.
    RateMeModule::OnCloseDialogue().Remove(this, &RataMeBaseOffer::OnCloseDialog);
    OnComplete();
}

namespace {

/// To switch it on, name scenes here and add a RateMeScene with the module's canvas to the build.
class RateMeOffer final : public RataMeBaseOffer {
public:
    SceneNames ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override { return "RateMeScene"; }

private:
    SceneNames rate_me_after_end;
};

std::string StateOf(RataMeBaseOffer&& offer) {
    if (offer.IsEmpty()) return "is <b>disabled!</b>";
    std::string text = "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer.Interval({});
    // The largest float stands for an interval that never runs out, so it is put into words and
    // not printed as a number.
    if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
    // The format alone would round to the nearest second; with floor, 59.7 reads 59 and not 60.
    return text + fmt::format("With interval: <b>{:.0f}</b> sec", std::floor(interval));
}

void AddRateMeInfoToHiddenMenu(std::string& info) { info += fmt::format("Rate Me {}\n", StateOf(RateMeOffer())); }

const InitializeSceneOfferAttribute<RateMeOffer> kOffer;
const HiddenMenuExtensionAttribute kInfo{HiddenMenuExtension::BuildInfo, "RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                                         &AddRateMeInfoToHiddenMenu};

}  // namespace
}  // namespace dentwell::Zelq
