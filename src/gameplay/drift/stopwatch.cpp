/*
 * Measures time as the distance from `startTime` to now instead of adding up frames. While the
 * timer stands still, `pausedTime` holds the reading, and starting again turns it back into a
 * start time. The game's pause event drives the same two methods as a caller would, and the text
 * is redrawn each frame only while time runs.
 */
#include <chrono>

#include "framework/pause/pause_manager.h"
#include "framework/utils/stopwatch_time.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

using std::chrono::milliseconds;

/// Shows the time since it started, on the calendar's clock, so that the game's time scale does not touch it.
class Stopwatch : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("info", info);
        fields.Required("timerText", timerText);
    }

    void StartTimer() {
        if (isRunning && !isPaused) return;
        // Moving the start back by the held time makes the reading go on from there: 12,000 ms
        // held and a now of 100,000 give a start of 88,000.
        startTime = Now() - pausedTime;
        isRunning = true;
        isPaused = false;
        pausedTime = {};
    }

    void PauseTimer() {
        if (!isRunning || isPaused) return;
        pausedTime = Now() - startTime;
        isPaused = true;
    }

    void ResetTimer() {
        isRunning = isPaused = false;
        pausedTime = {};
        startTime = Now();
        Refresh();
    }

    void SetTimer(const StopwatchTime& time) {
        // The timer is left stopped at this time; `StartTimer` goes on from it.
        pausedTime = time.ToTimeSpan();
        startTime = Now() - pausedTime;
        isRunning = isPaused = false;
        Refresh();
    }

    milliseconds GetElapsedTime() const { return isRunning && !isPaused ? Now() - startTime : pausedTime; }
    StopwatchTime GetTimer() const { return StopwatchTime::FromTimeSpan(GetElapsedTime()); }

    std::string GetFormattedElapsedTime() const {
        const StopwatchTime time = GetTimer();
        // Hundredths, cut off and not rounded: 239 ms shows as 23.
        return fmt::format("{}{:02}:{:02}:{:02}", info, time.Minutes, time.Seconds, time.Milliseconds / 10);
    }

private:
    static milliseconds Now() { return std::chrono::duration_cast<milliseconds>(Time::Date().time_since_epoch()); }

    void Start() override { StartTimer(); }
    void OnEnable() override { Zelq::PauseManager::OnPause().Add(this, &Stopwatch::FollowPause); }
    void OnDisable() override { Zelq::PauseManager::OnPause().Remove(this, &Stopwatch::FollowPause); }

    void Update() override {
        if (isRunning && !isPaused) Refresh();
    }

    void FollowPause(bool paused) {
        // Without this, the end of a pause would start a timer that had been reset or set and left
        // stopped.
        if (!isRunning) return;
        if (paused) {
            PauseTimer();
        } else {
            StartTimer();
        }
    }

    void Refresh() { timerText->SetText(GetFormattedElapsedTime()); }

    std::string info;
    Ref<Text> timerText;
    milliseconds startTime{};
    milliseconds pausedTime{};
    bool isRunning = false;
    bool isPaused = false;
};

const Registered<Stopwatch> kTypes;

}  // namespace
}  // namespace dentwell
