/*
 * Runs single buzzes and timed patterns on the gamepad, if both the platform and the player's
 * switch allow it. A new buzz or pattern first cancels the one before, so two never overlap. The
 * switch is cached in the shared state.
 */
#include "audio/vibration.h"

#include "framework/events/coroutine_handler.h"
#include "framework/events/next_frame_call.h"
#include "framework/log/zelq_debug.h"
#include "framework/settings/runtime_platform.h"
#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq::Vibration {
namespace {

constexpr float kStrength = 0.6f;

struct State {
    std::optional<bool> enabled;  // read from the preferences when first asked for
    Event<bool> onEnabled;
    RoutineHandle pattern;
};

float ToSeconds(std::int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }
bool MayVibrate() { return IsAllowPlatform() && IsEnabled(); }

// Even places are rests and odd ones buzzes: 100, 50, 200 rests for 100 ms, buzzes for 50 and
// rests for 200. The vector is taken by value because the caller's span may be gone after the
// first wait. The switch is asked before each step, so turning it off ends the pattern.
Routine PlayPattern(std::vector<std::int64_t> pattern) {
    for (std::size_t i = 0; i < pattern.size() && IsEnabled(); ++i) {
        if (i % 2 == 1) Gamepad::Rumble(kStrength, ToSeconds(pattern[i]));
        co_await RealSeconds(ToSeconds(pattern[i]));
    }
}

}  // namespace

void Vibrate(std::int64_t milliseconds) {
    if (!MayVibrate()) return;
    Cancel();
    Gamepad::Rumble(kStrength, ToSeconds(milliseconds));
}

void VibratePattern(std::span<const std::int64_t> pattern) {
    if (!MayVibrate()) return;
    Cancel();
    RunState<State>().pattern = CoroutineHandler::Start(PlayPattern({pattern.begin(), pattern.end()}));
}

void Cancel() {
    if (!MayVibrate()) return;
    RunState<State>().pattern.Stop();
    Gamepad::StopRumble();
}

bool IsEnabled() {
    auto& enabled = RunState<State>().enabled;
    // Vibration is on until a value other than 1 has been stored.
    if (!enabled) enabled = Preferences::GetInt(settings_enabled, 1) == 1;
    return *enabled;
}

void SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Set before the event, so that listeners asking IsEnabled() get the new value.
    RunState<State>().enabled = enabled;
    TryLogged("Vibration", [enabled] { OnVibroEnabled().Raise(enabled); });
}

Event<bool>& OnVibroEnabled() { return RunState<State>().onEnabled; }
bool IsAllowPlatform() { return GetTargetPlatform() == RuntimePlatform::Android; }

}  // namespace dentwell::Zelq::Vibration
