#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_track.h"
#include "platform/scene/component.h"

namespace dentwell {

/// A small state machine that moves, turns, scales, fades and switches objects; docs/animation.md has the notation.
/// Disabling it freezes it, and deactivating its object sends it back to its first state.
/// A parameter that the animator's content never mentions may be set and has no effect.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::vector<AnimationTrack> tracks;
        float length = 0;  // seconds; at least until the last key
        bool loop = false;
        float speed = 1;
        std::string speedParameter;  // a float that multiplies the speed, once it is set

        void Describe(Fields& fields);
    };

    struct Transition {
        std::string from;  // empty: any other state
        std::string to;
        std::string trigger;
        std::string when;    // a bool that must be set
        std::string unless;  // a bool that must not be
        bool atEnd = false;  // waits for the state's end; implied when there is no other condition
        float blend = 0;     // seconds

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(std::string_view name) const;

    /// Jumps to the start of a state. Throws when there is none of that name.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return states.at(current).name; }
    /// In seconds; empty when there is no state of that name.
    std::optional<float> ClipLength(std::string_view state) const;

    /// Runs on real time, so also while the game is paused.
    void SetUnscaledTime(bool unscaled) { unscaledTime = unscaled; }

private:
    friend struct RunningAnimators;

    /// One property of one object, which any of the states may move.
    struct Channel {
        AnimatedProperty property;
        Vec3 value;
        Vec3 blendFrom;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind();
    void Advance();
    void FollowTransition();
    bool IsDue(const Transition& transition) const;
    void Enter(std::size_t state, float blendSeconds);
    void Apply();
    /// The index of a state. Throws when there is none of that name.
    std::size_t Require(std::string_view state) const;

    std::vector<State> states;  // it starts in the first
    std::vector<Transition> transitions;
    std::map<std::string, float, std::less<>> parameters;
    bool unscaledTime = false;

    std::vector<Channel> channels;
    std::size_t current = 0;
    float time = 0;  // seconds into the current state
    float blendLength = 0;
    float blendTime = 0;
    bool reachedEnd = false;
    bool bound = false;
};

}  // namespace dentwell
