/*
 * Plays tweens from a run-wide list of states, which a hook advances each frame unless they are
 * paused or dead. `Advance` adds up time, `GoTo` finds the loop and the place in it, and `Show`
 * either applies the eased value or drives a sequence's steps through their own `GoTo`. Joining a
 * sequence moves a state out of the list, so the hook no longer advances it by itself. Handles
 * only refer to states, and ended ones are removed after the pass.
 */
#include "platform/tween/tween.h"

#include "platform/core/clock.h"
#include "platform/core/clock_state.h"
#include "platform/core/error.h"
#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/scene/component.h"

namespace dentwell {

/// One animation, or a sequence of them. Its time counts from the end of its delay.
class TweenState : public Tracked {
public:
    bool IsAlive() const { return Life().IsAlive() && target.IsAlive(); }
    double Length() const { return duration * std::max(loops, 1); }

    void End() {
        Expire();
        for (const auto& step : steps) step->End();
    }

    void Advance(float seconds) {
        elapsed += seconds;
        if (elapsed >= delay) GoTo(elapsed - delay);
    }

    // `time` is counted from the end of the delay. With a duration of 2 and 3 loops, 4.5 shows
    // cycle 2 at 0.5; from 6 on it finishes, showing cycle 2 at exactly 2.
    void GoTo(double time) {
        if (!std::exchange(begun, true) && begin) begin();
        const bool finished = loops != Tween::kForever && time + kClockTolerance >= Length();
        const int cycle = finished ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
        // Plays the old cycle out first, so that steps near its end still finish and call back
        // when a frame jumps past them. A time of -1 then puts the steps that had begun back to
        // their start.
        if (cycle > shownCycle && !steps.empty()) {
            Show(shownCycle, duration);
            if (loopType == LoopType::Restart) RewindSteps(-1);
        }
        shownCycle = cycle;
        Show(cycle, finished ? duration : time - cycle * duration);
        if (!finished || !IsAlive()) return;
        done = true;
        // Ended before the callback, which thus finds the tween inactive. A step stays alive, as
        // its sequence may loop and play it again.
        if (!inSequence) End();
        onComplete();
    }

    Lifetime target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Action onComplete;
    std::vector<std::unique_ptr<TweenState>> steps;
    double duration = 0;
    double delay = 0;  // in a sequence, from the sequence's start
    double elapsed = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool realTime = false;
    bool paused = false;
    bool inSequence = false;

private:
    void Show(int cycle, double within) {
        const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        const float share = duration > 0 ? static_cast<float>(within / duration) : 1;
        const float progress = Eased(ease, backwards ? 1 - share : share);
        if (apply) return apply(progress);

        const double time = progress == 1 ? duration : progress * duration;
        if (backwards) return RewindSteps(time);
        // A step's callback may kill the sequence, hence the check at each turn. The tolerance
        // starts a step whose delay is missed by mere rounding.
        for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            TweenState& step = *steps[i];
            if (step.IsAlive() && !step.done && time + kClockTolerance >= step.delay) step.GoTo(time - step.delay);
        }
    }

    /// Takes the steps back to a time, last first and without calling back.
    void RewindSteps(double time) {
        // With a move from 0 to 1 and then one from 1 to 2, a rewind to 0 sets 1 and then 0; the
        // other order would leave 1.
        for (auto next = steps.rbegin(); next != steps.rend(); ++next) {
            TweenState& step = **next;
            // Steps wholly before `time` stay finished, and those not begun have no starting value
            // to go back to.
            if (!step.IsAlive() || !step.begun || time > step.delay + step.Length()) continue;
            const double stepTime = std::max(time - step.delay, 0.0);
            step.done = false;
            step.shownCycle =
                step.duration > 0 ? std::min(static_cast<int>(stepTime / step.duration), step.loops - 1) : 0;
            if (!step.apply) {
                step.RewindSteps(time - step.delay);
            } else if (step.duration > 0) {
                step.Show(step.shownCycle, stepTime - step.shownCycle * step.duration);
            }
        }
    }

    int shownCycle = 0;
    bool begun = false;
    bool done = false;
};

namespace {

/// A slot is null once its tween has moved into a sequence.
using Tweens = std::vector<std::unique_ptr<TweenState>>;

void AdvanceTweens() {
    Tweens& tweens = RunState<Tweens>();
    // The count is fixed so that tweens made by callbacks wait for the next pass, and an index is
    // used since adding them may move the list's storage.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (!tween || !tween->IsAlive() || tween->paused) continue;
        try {
            tween->Advance(tween->realTime ? Time::UnscaledDelta() : Time::Delta());
        } catch (...) {
            tween->End();
            detail::ReportException("a tween");
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

const Hook kAdvance{Phase::Tweens, "tweens", &AdvanceTweens};

void Insert(TweenState& sequence, TweenState& step, double at) {
    Tweens& tweens = RunState<Tweens>();
    // Only a tween still in the list can join, so one that is already in a sequence is refused.
    const auto owner = std::ranges::find(tweens, &step, &std::unique_ptr<TweenState>::get);
    if (owner == tweens.end() || sequence.apply || &step == &sequence)
        throw Error("the tween cannot join the sequence");
    step.inSequence = true;
    // An endless step would leave the sequence without a length, so it plays once.
    step.loops = std::max(step.loops, 1);
    // The step's own delay becomes a gap: placed at 2 with a delay of 0.5 and a duration of 1, it
    // starts at 2.5 and the sequence lasts at least 3.5.
    step.delay += at;
    sequence.duration = std::max(sequence.duration, step.delay + step.Length());
    sequence.steps.push_back(std::move(*owner));
}

}  // namespace

Tween Tween::Custom(Lifetime target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    TweenState& state = *RunState<Tweens>().emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.duration = std::max(duration, 0.0f);
    state.begin = std::move(begin);
    state.apply = std::move(apply);
    return Tween(state);
}

// Linear, so that the steps run at their own pace. With no steps the length is 0, and the first
// update finishes it.
Tween Tween::Sequence(const Tracked& target) { return Custom(target.Life(), 0, {}, {}).SetEase(Ease::Linear); }

Tween Tween::Append(Tween step) const {
    // After steps of 1 and 2 seconds this is 1, so a `Join` starts together with the second.
    if (state) state->lastAppendedAt = state->duration;
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    if (state && step.state) Insert(*state, *step.state, state->lastAppendedAt);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return state ? Append(Custom(state->target, seconds, {}, {})) : *this;
}

Tween Tween::AppendCallback(Action callback) const {
    return state ? Append(Custom(state->target, 0, {}, {}).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // To be set before joining a sequence: `Insert` adds the step's start to it, and a later call
    // replaces both.
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state) return *this;
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loopType = type;
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (state) state->realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return state && state->IsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !state->paused; }

void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Play() const {
    if (state) state->paused = false;
}

void Tween::Kill() const {
    if (state) state->End();
}

void Tween::Complete() const {
    if (!IsActive() || state->loops == kForever) return Kill();
    // Skips what is left of the delay, and still runs `begin` if no update has come yet.
    state->GoTo(state->Length());
}

std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> paused;
    for (const auto& state : RunState<Tweens>()) {
        // Sees no steps of sequences; they stop with the sequence that drives them.
        if (const Tween tween(state.get()); tween.IsPlaying()) paused.emplace_back(tween).Pause();
    }
    return paused;
}

}  // namespace dentwell
