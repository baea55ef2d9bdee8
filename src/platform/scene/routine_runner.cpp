/*
 * Start adds a routine to the list and runs it to its first wait; Resume later walks the list for
 * one moment and steps those that are due. Stop only marks an entry as expired, which empties its
 * handles. The entry itself stays until the end of Resume, so indexes hold while routines start
 * and stop one another.
 */
#include "platform/scene/routine_runner.h"

#include "platform/core/clock_state.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/game_object.h"

namespace dentwell {

RoutineRunner& RoutineRunner::Get() { return RunState<RoutineRunner>(); }

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
    if (!host.gameObject().ActiveInHierarchy() || !host.Life().IsAlive()) {
        Log::Error("{}: a routine cannot start on an inactive object", host.Path());
        return {};
    }
    // Held by pointer, so this reference survives the list growing when the routine starts others
    // during its first step.
    Running& running = *routines.emplace_back(std::make_unique<Running>());
    running.routine = std::move(routine);
    running.host = &host;
    ++host.hostedRoutines;
    const RoutineHandle handle(running);
    Step(running);
    return handle;
}

void RoutineRunner::Stop(Tracked& routine) {
    auto& running = static_cast<Running&>(routine);
    // Stop may be called twice for one routine, as when it stops itself and Step then clears up;
    // the host's count must drop only once.
    if (running.Life().IsAlive()) --running.host->hostedRoutines;
    running.Expire();
    // A coroutine cannot be destroyed while it is running. In that case Step calls Stop again once
    // it has suspended.
    if (!running.executing) running.routine = {};
}

void RoutineRunner::StopAll(const Component& host) {
    for (std::size_t i = 0; i < routines.size() && host.hostedRoutines > 0; ++i) {
        if (routines[i]->Life().IsAlive() && routines[i]->host == &host) Stop(*routines[i]);
    }
}

void RoutineRunner::Step(Running& running) {
    running.executing = true;
    Guarded(*running.host, [&] { running.routine.Step(); });
    running.executing = false;
    running.pausedInFrame = RunState<ClockState>().frames;
    if (running.routine.IsDone() || !running.Life().IsAlive()) Stop(running);
}

bool RoutineRunner::IsDue(const Running& running, Moment moment) {
    const ClockState& clock = RunState<ClockState>();
    const Wait& wait = running.routine.Waiting();
    // A routine that paused in frame 7 is not due again before frame 8, even if the Frame moment
    // of frame 7 is still to come. Fixed steps skip this test, so one frame may hold several.
    const bool newFrame = moment == Moment::Frame && running.pausedInFrame < clock.frames;
    switch (wait.kind) {
        case Wait::Kind::FixedStep:
            return moment == Moment::FixedStep;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        case Wait::Kind::Frame:
            return newFrame;
        case Wait::Kind::GameTime:
            return newFrame && clock.gameTime + kClockTolerance >= wait.until;
        case Wait::Kind::RealTime:
            return newFrame && clock.realTime + kClockTolerance >= wait.until;
        case Wait::Kind::Condition:
            return newFrame && wait.condition();
    }
    return false;
}

void RoutineRunner::Resume(Moment moment) {
    // The count is taken beforehand, so routines started during this pass are not looked at until
    // the next one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        if (!running.Life().IsAlive()) continue;
        try {
            // Life is asked again because the condition called by IsDue may itself have stopped
            // the routine.
            if (IsDue(running, moment) && running.Life().IsAlive()) Step(running);
        } catch (...) {
            detail::ReportException(*running.host);
            Stop(running);
        }
    }
    std::erase_if(routines, [](const auto& running) { return !running->Life().IsAlive(); });
}

}  // namespace dentwell
