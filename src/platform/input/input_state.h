#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <functional>

#include "platform/input/input.h"
#include "platform/input/input_settings.h"

namespace dentwell {

/// An on-screen control that has taken over a named button.
class IScreenControl {
public:
    /// A finger on it would press it.
    virtual bool TakesInput() const = 0;
    /// A finger on it would press it or what stands in its place, such as a tutorial's hole over it.
    virtual bool IsReachable() const = 0;

protected:
    ~IScreenControl() = default;
};

/// The devices as they are in this frame, before anything mutes them. For the UI layer; the game reads `Input`.
class InputState {
public:
    using Keys = std::bitset<kKeyCount>;

    struct NamedButton {
        Keys keys;
        KeyCode firstKey = KeyCode::None;
        /// What a pad player presses or pushes for it, as printed on the pad: "RT", "A"; empty when nothing.
        std::string padLabel;
        std::vector<Ref<IScreenControl>> controls;

        /// Whether its keys go to a control instead of to the game.
        bool IsTaken() const;
        bool IsBlocked() const;
    };

    struct NamedAxis {
        AxisBinding binding;
        const NamedButton* negative = nullptr;
        const NamedButton* positive = nullptr;
        const NamedButton* gate = nullptr;
        float fromKeys = 0;
        float fed = 0;
    };

    static InputState& Get();
    InputState();

    /// Both throw for an unknown name.
    NamedButton& ButtonNamed(std::string_view name);
    NamedAxis& AxisNamed(std::string_view name);
    bool IsHeld(const NamedButton& button) const { return (held & ~taken & button.keys).any(); }
    bool WasHeld(const NamedButton& button) const { return (wasHeld & ~taken & button.keys).any(); }
    bool WentDown(KeyCode key) const { return held[Index(key)] && !wasHeld[Index(key)] && !taken[Index(key)]; }
    /// The UI has used this press: nothing else sees the key until it is let go.
    void Take(KeyCode key) { taken.set(Index(key)); }
    bool KeysMuted() const { return captured || typing; }
    /// Whether an on-screen control that takes input now holds this key through one of its named buttons.
    bool ControlHolds(KeyCode key) const;
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    /// A report gives false when it must wait, with all behind it, for the next frame.
    void Queue(std::function<bool(InputState&)> report) { reports.push_back(std::move(report)); }
    bool SetKey(KeyCode key, bool down);
    bool SetPointer(int finger, Vec2 position, TouchPhase phase);
    void BeginFrame();

    Keys held;
    Keys wasHeld;
    Keys taken;
    std::array<float, kPadAxisCount> pad{};
    /// Sticks that the UI moves with in this frame, which steer nothing: a menu's focus over a level.
    std::bitset<kPadAxisCount> padTaken;
    std::map<std::string, NamedAxis, std::less<>> axes;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool mouseInside = false;
    Vec2 wheel;
    /// The pad was pressed or pushed last rather than the keyboard, so on-screen controls name the pad's buttons.
    bool padLast = false;
    std::string typed;  // a backspace is '\b'
    /// The last release was not the player's, so it must click nothing.
    bool canceled = false;

    // Muting lasts to the end of the frame, so that the key which closes an ad is not also seen by the game.
    int captures = 0;
    bool captured = false;
    Ref<Tracked> typist;
    bool typing = false;

private:
    void AgeTouches();
    void MoveKeyAxes();
    void LabelPadSides(const std::map<std::string, std::vector<KeyCode>>& keys);

    std::map<std::string, NamedButton, std::less<>> buttons;
    std::map<KeyCode, KeyCode> aliases;
    std::deque<std::function<bool(InputState&)>> reports;
};

}  // namespace dentwell
