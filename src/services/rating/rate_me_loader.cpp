/*
 * Decides on arrival in a scene whether to open the rating panel, from counts kept in preferences.
 * Start runs TryToShowRateMeDialog, which counts a qualifying return and opens the panel at
 * certain counts. CheckIsRateMeNext makes a matching test during the transition without changing
 * anything. Once the controller reports a review, a stored flag stops further tries.
 */
#include "services/rating/rate_me_loader.h"

#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "services/rating/rate_me_controller.h"

namespace dentwell {
namespace {

const Registered<RateMeLoader> kTypes;

constexpr float kMinIntervalBetweenShows = 60;  // game seconds
constexpr int kFirstPromptThreshold = 1, kSecondPromptThreshold = 3;
constexpr std::string_view kShowTriesCountKey = "RateMeShowCount";
constexpr std::string_view kReviewWasShownKey = "ReviewWasShown";
constexpr std::string_view kLastShowTimeKey = "LastShowTime";

// Tries 1 and 3 prompt; try 2 is counted silently.
bool IsPromptThreshold(int tries) { return tries == kFirstPromptThreshold || tries == kSecondPromptThreshold; }

bool LeadsToRating(std::string_view sceneName) {
    using Zelq::Scenes;
    const Scenes scene = ParseEnum<Scenes>(sceneName).value_or(Scenes::None);
    // A range test, so it depends on the order of the Scenes values: a scene added between Level_1
    // and OceanCity counts as a level too.
    return scene >= Scenes::Level_1 && scene <= Scenes::OceanCity && scene != Scenes::InitScene;
}

/// Whether a return from that scene counts as a try.
bool CountsAsTry(std::string_view sceneLeft) {
    return Preferences::GetInt(kReviewWasShownKey) != 1 &&
           Preferences::GetInt(kShowTriesCountKey) <= kSecondPromptThreshold && LeadsToRating(sceneLeft) &&
           Device().reachable && Time::Now() - Preferences::GetFloat(kLastShowTimeKey) > kMinIntervalBetweenShows;
}

}  // namespace

bool RateMeLoader::CheckIsRateMeNext() {
    return Zelq::SceneLoaderBase::GetTargetSceneName() == "MainMenu" &&
           IsPromptThreshold(Preferences::GetInt(kShowTriesCountKey) + 1) &&
           CountsAsTry(Zelq::SceneLoaderBase::GetCurrentSceneName());
}

void RateMeLoader::Describe(Fields& fields) { fields.Required("rateMeController", rateMeController); }

void RateMeLoader::OnEnable() {
    rateMeController->OnReviewShown.Add(this, [] {
        Preferences::SetInt(kReviewWasShownKey, 1);
        Preferences::Save();
    });
}

void RateMeLoader::OnDisable() {
    if (rateMeController) rateMeController->OnReviewShown.RemoveAll(this);
}

void RateMeLoader::TryToShowRateMeDialog() {
    const std::string& previous = Zelq::SceneLoaderBase::GetPreviousSceneName();
    // Reloading the same scene is no return and leaves the count alone.
    if (previous == Zelq::SceneLoaderBase::GetTargetSceneName() || !CountsAsTry(previous)) return;
    const int tries = Preferences::GetInt(kShowTriesCountKey) + 1;
    Preferences::SetInt(kShowTriesCountKey, tries);
    if (IsPromptThreshold(tries)) {
        // Stored only when the panel opens, so the interval runs from the last prompt and not from
        // the last try.
        Preferences::SetFloat(kLastShowTimeKey, Time::Now());
        rateMeController->ShowRateMePanel();
    }
    Preferences::Save();
}

}  // namespace dentwell
