/*
 * Keeps the list of scene offers and asks them in turn whether they have something to show.
 * Creators registered at program start sit in a static list, while the offers made from them
 * belong to the run's LoaderState and are built when first needed. CheckAllOffers and
 * GetOfferToShow both search through FirstThat, and CheckAllOffers also records the suspended and
 * the previous scene for later.
 */
#include "framework/scenes/scene_offer.h"

#include "framework/ads/ads_interop.h"
#include "framework/scenes/loader_state.h"
#include "platform/core/text.h"

namespace dentwell::Zelq {
namespace {

/// Filled as the program starts, so it belongs to no run.
std::vector<Offer (*)()>& MarkedOffers() {
    // A local static is constructed on first use, so registration works whichever file's static
    // objects are initialised first.
    static std::vector<Offer (*)()> marked;
    return marked;
}

}  // namespace

void detail::RegisterSceneOffer(Offer (*create)()) { MarkedOffers().push_back(create); }

namespace SceneLoaderBase {
namespace {

std::vector<Offer>& Offers() {
    if (!Loader().offers_list) InitializeSceneOffers();
    return *Loader().offers_list;
}

std::string Label(const ISceneOffer& offer) { return TypeName(typeid(offer)) + ":" + offer.OfferScene(); }

/// The first valid offer, from the highest priority down, that `answers`. Invalid ones leave the list on the way.
template <class Question>
Offer FirstThat(Question answers) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an offer may change the list
    const std::vector<Offer> offers = OffersList();
    if (offers.empty()) Trace("Check Scene Offers skipped, offers not found");
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        bool answered = false;
        TryLogged(ZelqDebug::SceneLoader, "offer", [&] {
            if ((*offer)->IsValid()) {
                answered = answers(**offer);
            } else {
                Trace("Check Scene Offers removed invalid: {}", Label(**offer));
                // Only the live list shrinks. The copy being walked keeps its iterators valid and
                // the offer alive.
                std::erase(Offers(), *offer);
            }
        });
        if (answered) return *offer;
    }
    Trace("All Offers are checked and skipped");
    return nullptr;
}

/// For children, only the ad that was chosen when the transition was set up may show.
bool MayAsk(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    return offer.priority() == Loader().priority;
}

}  // namespace

void InitializeSceneOffers() {
    // The list has to exist before the loop, because Offers() would otherwise begin this
    // initialisation again from inside it.
    Loader().offers_list.emplace();
    for (const auto create : MarkedOffers()) {
        TryLogged(ZelqDebug::SceneLoader, "create offer", [create] {
            if (Offer offer = create(); !offer->IsEmpty()) Offers().push_back(std::move(offer));
        });
    }
    Trace("Initialize Scene Offers count: {}", Offers().size());
}

const std::vector<Offer>& OffersList() {
    // Sorting is stable and FirstThat walks backwards, so of two offers with priority 40 the one
    // added later is asked first.
    std::ranges::stable_sort(Offers(), {}, &ISceneOffer::priority);
    return Offers();
}

void AddOffer(Offer offer) {
    // Duplicates are recognised by pointer, so two separate offers of one class can both be
    // listed.
    if (!offer || offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    Trace("Add Scene Offer: {}", Label(*offer));
    Offers().push_back(std::move(offer));
}

void RemoveOffer(const ISceneOffer* offer) {
    // A list not yet built has nothing to remove, and going through Offers() would build it
    // needlessly.
    if (!offer || !Loader().offers_list) return;
    Trace("Remove Scene Offer: {}", Label(*offer));
    std::erase_if(Offers(), [offer](const Offer& listed) { return listed.get() == offer; });
}

// The names are copies because TryShow may call SetTargetScene, which would overwrite a target
// passed by reference from the running transition.
OfferReply CheckAllOffers(std::string current_scene, std::string target_scene) {
    if (!Offers().empty()) Trace("Check Scene Offers found: {}", Offers().size());
    OfferReply reply = OfferReply::Skipped;
    const Offer shown = FirstThat([&](ISceneOffer& offer) {
        if (MayAsk(offer, current_scene, target_scene)) reply = offer.TryShow(current_scene, target_scene);
        return reply != OfferReply::Skipped;
    });
    if (reply == OfferReply::ShownNoAds) Trace("Scene Offer redirect to {}: {}", GetTargetSceneName(), Label(*shown));
    if (reply == OfferReply::ShowWithAds) Trace("Scene Offer Shown with Ads: {}", Label(*shown));
    // After a redirect the handler holds the offer's scene, so the original target survives only
    // in this copy. Any other reply clears the suspended name.
    Loader().suspended_scene = reply == OfferReply::ShownNoAds ? std::move(target_scene) : "";
    TrySetPreviousSceneName(current_scene);
    return reply;
}

int GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    const Offer found =
        FirstThat([&](ISceneOffer& offer) { return offer.type() && offer.CanBeShown(current_scene, target_scene); });
    return found ? found->priority() : 0;
}

bool TrySetPreviousSceneName(const std::string& scene) {
    if (std::ranges::count(Offers(), scene, &ISceneOffer::OfferScene) > 0) return false;
    Loader().previous_scene = scene;
    return true;
}

}  // namespace SceneLoaderBase
}  // namespace dentwell::Zelq
