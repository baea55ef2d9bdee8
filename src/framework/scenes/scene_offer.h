#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace dentwell::Zelq {

using SceneNames = std::set<std::string, std::less<>>;

enum class OfferReply : unsigned char {
    Skipped,
    ShownNoAds,   // the transition now leads to the offer's own scene
    ShowWithAds,  // the transition waits until the ad is reported hidden
};

/// Something that every transition consults while the screen is dark.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer is never listed.
    virtual bool IsEmpty() = 0;
    /// An invalid one leaves the list when it is next met.
    virtual bool IsValid() = 0;
    /// Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// Empty when it has no scene of its own.
    virtual std::string OfferScene() const = 0;
    /// True for an ad-like offer, which is subject to `CanBeShown` and to the rule for children.
    virtual bool type() const = 0;
};

using Offer = std::shared_ptr<ISceneOffer>;

namespace detail {
void RegisterSceneOffer(Offer (*create)());
}

/// Has the scene loader create an offer by itself: `const InitializeSceneOfferAttribute<MyOffer> kOffer;`.
template <std::derived_from<ISceneOffer> T>
struct InitializeSceneOfferAttribute {
    InitializeSceneOfferAttribute() {
        detail::RegisterSceneOffer([]() -> Offer { return std::make_shared<T>(); });
    }
};

namespace SceneLoaderBase {

/// Builds the list anew from the marked classes. Any other operation does so on first use.
void InitializeSceneOffers();
/// In ascending order of priority.
const std::vector<Offer>& OffersList();
void AddOffer(Offer offer);
void RemoveOffer(const ISceneOffer* offer);

template <class T>
void RemoveOffers() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list shrinks meanwhile
    const std::vector<Offer> offers = OffersList();
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        if (dynamic_cast<T*>(offer->get())) RemoveOffer(offer->get());
    }
}

template <class T>
std::shared_ptr<T> FindOffer() {
    for (const Offer& offer : OffersList()) {
        if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
    }
    return nullptr;
}

/// Asks the offers from the highest priority down, until one shows something.
OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
/// The priority of the first ad-like offer that can be shown, or 0.
int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
/// False for an offer's own scene, which never counts as the previous one.
bool TrySetPreviousSceneName(const std::string& scene);

}  // namespace SceneLoaderBase

namespace SceneOfferExtension {

/// Takes the player on to where they were going.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension
}  // namespace dentwell::Zelq
