#include "framework/pause/pause_manager.h"

#include "framework/ads/ads_interop.h"
#include "framework/pause/application_event_agent.h"
#include "framework/settings/awake_static.h"
#include "platform/core/clock.h"
#include "platform/core/hook.h"
#include "platform/sound/audio_listener.h"

namespace dentwell::Zelq::PauseManager {
namespace {

struct Pause {
    SafeEvent<bool> pauseEvent;
    bool pauseState = false;
    bool allowAppPause = true;  // false while it is the player who has paused
};

void ApplyPauseState(bool newState) {
    Pause& pause = RunState<Pause>();
    if (newState == pause.pauseState) return;
    pause.pauseState = newState;
    Time::SetScale(newState ? 0 : 1);
    AudioListener::SetPaused(newState);
    pause.pauseEvent.Invoke(newState);
}

void OnApplicationPause(bool appPause) {
    if (!RunState<Pause>().allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    ZelqDebugExtensions::Log(ZelqDebug::SceneLoader, "App pause changed to {} by the engine's notification",
                             appPause ? "True" : "False");
    ApplyPauseState(appPause);
}

void StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

/// Undoes whatever changes the time scale during a pause, before the next frame can run on it.
void UpdateTimeScale() {
    if (IsPaused()) Time::SetScale(0);
}

const Hook kStart{Phase::AfterFirstScene, "PauseManager", &StaticAwake};
const Hook kHold{Phase::EndOfFrame, "PauseManager", &UpdateTimeScale};

}  // namespace

void SetPause(bool pause) {
    bool& allowAppPause = RunState<Pause>().allowAppPause;
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        ZelqDebugExtensions::Log(ZelqDebug::SceneLoader, "App pause {}", pause ? "locked" : "unlocked");
    }
    ApplyPauseState(pause);
}

void TogglePause() { SetPause(!IsPaused()); }

bool IsPaused() { return RunState<Pause>().pauseState; }

SafeEvent<bool>& OnPause() { return RunState<Pause>().pauseEvent; }

}  // namespace dentwell::Zelq::PauseManager
