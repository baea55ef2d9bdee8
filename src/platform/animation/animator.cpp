/*
 * Plays keyframed states and moves between them by conditions. OnLoaded checks the data, and the
 * first Advance binds a channel for each animated property. From then on an Advance moves the
 * clock, takes at most one transition and applies the current state to the channels. State changes
 * go through Enter, which records the values that Apply then blends from.
 */
#include "platform/animation/animator.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/scene/enabled_list.h"

namespace dentwell {

struct RunningAnimators {
    static void Advance() { EnabledList<Animator>::CallEach(&Animator::Advance); }
};

namespace {

const Registered<Animator> kTypes;
const Hook kAdvance{Phase::Animation, "animators", &RunningAnimators::Advance};

}  // namespace

void Animator::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("tracks", tracks);
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("speed", speed);
    fields.Optional("speedParameter", speedParameter);
}

void Animator::Transition::Describe(Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("trigger", trigger);
    fields.Optional("when", when);
    fields.Optional("unless", unless);
    fields.Optional("atEnd", atEnd);
    fields.Optional("blend", blend);
}

void Animator::Describe(Fields& fields) {
    fields.Required("states", states);
    fields.Optional("transitions", transitions);
    fields.Optional("parameters", parameters);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Operation("SetTrigger", this, &Animator::SetTrigger);
    fields.Operation("Play", this, &Animator::Play);
}

void Animator::OnLoaded() {
    if (states.empty()) throw Error("an animator needs a state");
    for (State& state : states) {
        for (AnimationTrack& track : state.tracks) {
            if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
                throw Error("the tracks of '{}' need keys in order of time", state.name);
            }
            if (!track.target) track.target = gameObject();
            // A described length can stretch a state past its last key, but never cuts keys off.
            state.length = std::max(state.length, track.keys.back().time);
        }
    }
    for (Transition& transition : transitions) {
        if (!transition.from.empty()) Require(transition.from);
        Require(transition.to);
        // Without a condition a transition would be due on the first frame in its state, so it
        // waits for the end.
        transition.atEnd |= transition.trigger.empty() && transition.when.empty() && transition.unless.empty();
    }
}

void Animator::OnEnable() { EnabledList<Animator>::Add(this); }

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(this);
    // Disabling just the component keeps the state. When the object goes inactive the animator
    // returns to its first state, whose pose is written at the next Advance.
    if (!gameObject().ActiveInHierarchy()) Enter(0, 0);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state) { Enter(Require(state), 0); }

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? std::nullopt : std::optional(found->length);
}

std::size_t Animator::Require(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw Error("the animator has no state '{}'", state);
    return static_cast<std::size_t>(found - states.begin());
}

/// Not before the first frame, so that whoever made the object has had time to place it.
void Animator::Bind() {
    bound = true;
    for (const State& state : states) {
        for (const AnimationTrack& track : state.tracks) {
            const auto moves = [&](const Channel& channel) {
                return channel.property.Is(track.target, track.property);
            };
            // States that animate the same property share one channel, so its authored value is
            // read once, before this animator has changed it.
            if (!track.target || std::ranges::any_of(channels, moves)) continue;
            const AnimatedProperty property(*track.target, track.property);
            channels.push_back({property, property.Rest(), property.Rest()});
        }
    }
}

void Animator::Advance() {
    if (states.empty()) return;
    if (!bound) Bind();
    const float elapsed = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const State& state = states[current];
    const auto factor = parameters.find(state.speedParameter);
    time += elapsed * state.speed * (factor == parameters.end() ? 1 : factor->second);
    blendTime += elapsed;
    // Tested before the wrap: at length 2, a time of 2.05 marks the end and then becomes 0.05, so
    // a looped state can still leave by an `atEnd` transition.
    reachedEnd = time >= state.length;
    if (state.loop && state.length > 0) time = Repeat(time, state.length);
    FollowTransition();
    Apply();
}

bool Animator::IsDue(const Transition& transition) const {
    const std::string& here = CurrentState();
    // An open `from` excludes the state already entered, which would otherwise restart for as long
    // as the condition held.
    return (transition.from.empty() ? transition.to != here : transition.from == here) &&
           (reachedEnd || !transition.atEnd) && (transition.trigger.empty() || GetBool(transition.trigger)) &&
           (transition.when.empty() || GetBool(transition.when)) && !GetBool(transition.unless);
}

void Animator::FollowTransition() {
    const auto due = std::ranges::find_if(transitions, [this](const Transition& each) { return IsDue(each); });
    if (due == transitions.end()) return;
    // The trigger is spent by the first due transition in the list; triggers that other
    // transitions wait for stay set.
    if (!due->trigger.empty()) ResetTrigger(due->trigger);
    Enter(Require(due->to), due->blend);
}

void Animator::Enter(std::size_t state, float blendSeconds) {
    current = state;
    time = 0;
    blendTime = 0;
    blendLength = blendSeconds;
    // Starts from what is shown now, even halfway through another blend, so an interrupted blend
    // does not jump.
    for (Channel& channel : channels) channel.blendFrom = channel.value;
}

/// What the state has no track for goes back to rest. Only changes are written, so a still state costs nothing.
void Animator::Apply() {
    const auto& tracks = states[current].tracks;
    for (Channel& channel : channels) {
        const auto track = std::ranges::find_if(
            tracks, [&](const auto& each) { return channel.property.Is(each.target, each.property); });
        Vec3 value = track == tracks.end() ? channel.property.Rest() : track->Evaluate(time);
        // At 0.05 s of a 0.2 s blend the new state counts for a quarter. A blend of 0 fails the
        // test and cuts straight over.
        if (blendTime < blendLength) value = Lerp(channel.blendFrom, value, blendTime / blendLength);
        // As equal values are not written, a change made to the property elsewhere stays until the
        // channel's value moves.
        if (std::exchange(channel.value, value) != value) channel.property.Set(value);
    }
}

}  // namespace dentwell
