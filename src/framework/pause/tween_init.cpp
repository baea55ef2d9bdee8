#include "framework/pause/pause_manager.h"
#include "framework/settings/awake_static.h"
#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/tween/tween.h"

// The game's pause also holds the tweens that run on real time. One that was paused before stays paused after.
namespace dentwell::Zelq::TweenInit {
namespace {

struct Held {
    std::vector<Tween> pausedTweens;
};

void OnPause(bool paused) {
    std::vector<Tween>& pausedTweens = RunState<Held>().pausedTweens;
    if (paused) {
        pausedTweens = Tween::PauseAll();
    } else {
        for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
    }
}

void InitDefault() {
    AwakeStatic::Done();
    PauseManager::OnPause().Add(&OnPause);
}

const Hook kInit{Phase::AfterFirstScene, "TweenInit", &InitDefault};

}  // namespace
}  // namespace dentwell::Zelq::TweenInit
