/*
 * Supplies the small banner's visibility and position for each scene from a content resource.
 * After the first scene a hook loads the rules and installs a lifecycle object that looks them up
 * by scene name whenever it is asked.
 */
#include <map>

#include "framework/settings/awake_static.h"
#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "services/ads/banner_lifecycle.h"

namespace dentwell {

namespace {

/// content/settings/banner.yaml.
class BannerRules : public Resource {
public:
    void Describe(Fields& fields) override {
        fields.Required("hidden", hidden);
        fields.Required("positions", positions);
    }

    std::vector<std::string> hidden;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, AdScreenPosition, std::less<>> positions;
};

/// This game's banner rules, from content, so that a new level names its place there.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
public:
    explicit SmallBannerLifecycle(Asset<BannerRules> rules) : rules(std::move(rules)) {}

private:
    bool IsVisibleOnScene(std::string_view sceneName) const override {
        // Scenes show the banner unless they are listed, and the name must match exactly,
        // including case.
        return std::ranges::count(rules->hidden, sceneName) == 0;
    }

    AdScreenPosition GetPositionOnScene(std::string_view sceneName) const override {
        const auto found = rules->positions.find(sceneName);
        // A scene without an entry gets the base class's position. The call must stay qualified,
        // or it would call this override again without end.
        return found == rules->positions.end() ? SmallBannerAdLifecycle::GetPositionOnScene(sceneName) : found->second;
    }

    Asset<BannerRules> rules;
};

void InstallRules() {
    Zelq::AwakeStatic::Done();
    // The lifecycle object is handed over by unique_ptr, so nothing here keeps hold of it
    // afterwards.
    BaseBannerLifecycle::Install(
        std::make_unique<SmallBannerLifecycle>(Resources::Load<BannerRules>("settings/banner")));
}

const Registered<BannerRules> kTypes;
const Hook kInstall{Phase::AfterFirstScene, "banner rules", &InstallRules};

}  // namespace
}  // namespace dentwell
