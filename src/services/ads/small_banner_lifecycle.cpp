#include "framework/scenes/scenes.h"
#include "framework/settings/awake_static.h"
#include "platform/core/enum_names.h"
#include "platform/core/hook.h"
#include "services/ads/banner_lifecycle.h"

namespace dentwell {

namespace {

using enum Zelq::Scenes;

constexpr std::array<std::string_view, 4> not_allowed_scenes{"PurchaseMeNew", "RateMeScene", "MainMenu",
                                                             "DriftTutorial"};

// Every other scene, Train and OceanCity among them, has it at the bottom.
constexpr std::array kScenesWithBannerOnTop{
    Level_1,       Level_2,       Level_3,       Level_4,       Level_5, Level_6,         Level_7,
    Level_8,       Level_9,       Level_10,      ShortSandBox,  WAR,     LongSandboxDown, LongSandBoxTop,
    Plane,         City_1,        Arena,         Big_Tramplin,  Crash,   WipeOutLevel1,   WipeOutLevel2,
    WipeOutLevel3, WipeOutLevel4, WipeOutLevel5, WipeOutLevel6,
};

/// This game's banner rules.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
    bool IsVisibleOnScene(std::string_view sceneName) const override {
        return std::ranges::count(not_allowed_scenes, sceneName) == 0;
    }

    AdScreenPosition GetPositionOnScene(std::string_view sceneName) const override {
        const bool onTop =
            std::ranges::count(kScenesWithBannerOnTop, ParseEnum<Zelq::Scenes>(sceneName).value_or(None));
        return onTop ? AdScreenPosition::TopCenter : AdScreenPosition::BottomCenter;
    }
};

void InstallRules() {
    Zelq::AwakeStatic::Done();
    BaseBannerLifecycle::Install(std::make_unique<SmallBannerLifecycle>());
}

const Hook kInstall{Phase::AfterFirstScene, "banner rules", &InstallRules};

}  // namespace
}  // namespace dentwell
