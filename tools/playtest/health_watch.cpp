/*
 * Looks at the running game every 30 frames and throws once something that is fine for a moment
 * has lasted too long. A table pairs each yes-or-no test with the seconds it may hold. The tests
 * read the game's global state and remember nothing; how long each has held lies in the
 * HealthWatch object's secondsWrong.
 */
#include "health_watch.h"

#include "framework/pause/pause_manager.h"
#include "framework/pause/pause_panel.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/service_ui/service_fade.h"
#include "modes/race/dead_end_run/crash_test_level_controller.h"
#include "modes/race/dead_end_run/downhill_props.h"
#include "modes/race/skill_test/slow_motion_trigger.h"
#include "platform/outside/covering_view.h"
#include "platform/prelude.h"
#include "platform/ui/ui_probe.h"
#include "player.h"
#include "player/hints/tutorial_hint.h"
#include "player/widgets/yes_no_panel.h"
#include "services/hidden_menu/test_helper.h"

namespace dentwell::playtest {
namespace {

constexpr int kFramesBetweenLooks = 30;

bool ScreenIsDark() {
    const Ref<Zelq::ServiceFade> fade = Zelq::ServiceFade::Instance();
    return Zelq::SceneLoaderBase::IsLoadingLevel() || (fade && fade->gameObject().ActiveInHierarchy());
}

// A set pause flag is no excuse by itself: the pause panel must be visible too.
bool StoppedWithoutReason() {
    const Ref<Zelq::PausePanel> panel = FindObjectOfType<Zelq::PausePanel>();
    const bool showsPause = Zelq::PauseManager::IsPaused() && panel && panel->isVisible();
    return Time::Scale() == 0 && !showsPause && !FindObjectOfType<YesNoPanel>() && !TestHelper::IsOn();
}

template <class T>
bool AnyIsSlowing() {
    return std::ranges::any_of(FindObjectsOfType<T>(), [](const auto& object) { return object->IsSlowMotion(); });
}

bool HintIsShown() {
    return std::ranges::any_of(FindObjectsOfType<TutorialHint>(), [](const auto& hint) { return hint->IsShown(); });
}

/// What may rightly run time slow for a while. A mode that slows it adds what says so here.
constexpr std::array kRightfulSlowing{&HintIsShown, &AnyIsSlowing<SlowMotionTrigger>,
                                      &AnyIsSlowing<CrashTestLevelController>, &AnyIsSlowing<SlowMotionZone>};

// Scale 0 is left to StoppedWithoutReason, so one freeze is not counted under both symptoms.
bool SlowedWithoutReason() {
    return Time::Scale() != 0 && Time::Scale() != 1 && !TestHelper::IsOn() &&
           std::ranges::none_of(kRightfulSlowing, [](auto says) { return says(); });
}

// Also true when nothing at all is visible, as none_of holds for an empty list.
bool NothingTakesInput() { return std::ranges::none_of(UiProbe::Visible(), &UiProbe::Entry::tappable); }

struct Symptom {
    const char* description;
    bool (*shows)();
    float toleratedSeconds;
};

// A symptom's place here is its index in secondsWrong, so the two arrays must keep the same
// length.
constexpr std::array<Symptom, 4> kSymptoms{{{"the screen has stayed dark", &ScreenIsDark, 20},
                                            {"time has stood still with nothing to say so", &StoppedWithoutReason, 3},
                                            {"time has run at the wrong speed", &SlowedWithoutReason, 3},
                                            {"no control has taken input", &NothingTakesInput, 30}}};

}  // namespace

void HealthWatch::Frame() {
    if (++frames % kFramesBetweenLooks != 0) return;
    // A minimised game, or one under an ad, may wait for as long as the player likes.
    const bool excused = Application::IsPaused() || FindObjectOfType<CoveringView>();
    for (std::size_t i = 0; i < kSymptoms.size(); ++i) {
        const Symptom& symptom = kSymptoms[i];
        // Each wrong look adds the time of 30 frames, and one good or excused look starts again
        // from 0. With frames of 1/60 s that is 0.5 s a look, so a limit of 3 s is passed at the
        // seventh wrong look in a row.
        secondsWrong[i] = !excused && symptom.shows() ? secondsWrong[i] + kFramesBetweenLooks * Player::kFrame : 0;
        if (secondsWrong[i] <= symptom.toleratedSeconds) continue;
        // The seconds in the message are the limit, not the time measured.
        throw Error("{} for {} s in {}, at time scale {}", symptom.description, symptom.toleratedSeconds,
                    Zelq::SceneLoaderBase::GetCurrentSceneName(), Time::Scale());
    }
}

}  // namespace dentwell::playtest
