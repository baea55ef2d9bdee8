#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace dentwell {

/// The keys' and the gamepad's way through the screens. The arrows, the pad's cross and its left stick move a visible
/// focus over the controls that a finger could press; Enter or A presses it, and Escape or B presses the topmost
/// `BackKey` control, or else is the back key. Every control joins by itself. It is part of the engine: no scene needs
/// an object for it.
///
/// Arrows move within the focused control's own row, column or grid first. Past its edge they go to an on-screen
/// control that has taken them (the garage's car arrows), and otherwise to the nearest control on the screen. A
/// slider takes left and right. The focus shows from the first key and hides when the mouse moves or a finger lands;
/// in a dialog, the first sideways arrow also goes its way from where the focus starts, to pick among its answers.
namespace Focus {

/// Empty while nothing has the focus.
Ref<Selectable> Current();
bool IsShown();
/// Shows the focus on that control, as the keys would.
void Set(Ref<Selectable> control);
/// Where the focus goes when it next looks for a place on this screen, unless the player has led it to a control that
/// is still there: the card just played, as the menu comes back. Where the game had placed it, it moves there now.
void StartOn(const Ref<Selectable>& control);
/// While `owner` lives and drives, the keys and the pad belong to the game wherever no menu covers the screen with a
/// backdrop, as in a level.
void KeysDriveGame(const Tracked& owner, bool drive);
/// Raised as soon as `Current()` changes, with what it is now: the ring moved, showed or hid, by the keys, the mouse or
/// the game. A handler that moves the focus again is told again at once.
Event<const Ref<Selectable>&>& Changed();

}  // namespace Focus

/// Marks the control that Escape and the pad's B press while it can take input: a dialog's Close, a panel's Done,
/// a screen's Back. Of several, the last drawn wins, and one marked `fallback` only when no other is shown.
class BackKey final : public UiElement {
public:
    void Describe(Fields& fields) override { fields.Optional("fallback", fallback); }

    /// The screen's own way back, behind whatever it has opened.
    bool fallback = false;
};

/// Marks the control that a screen or dialog starts the focus on, where its first or biggest control would not be the
/// natural one: the rating's Close rather than its first star, a panel's own way on rather than the top bar.
class FocusStart final : public UiElement {};

/// Marks controls that the arrows walk among first, as within a row, though nothing lays them out: a top bar's Back,
/// language and settings, which stand in the corners.
class FocusGroup final : public UiElement {};

/// Marks a control that the focus passes by, for one that Escape reaches by its own way and that Enter must not press
/// in passing: a rewarded ad's early Close, which would throw the reward away.
class NoFocusStop final : public UiElement {};

/// Marks a panel whose controls take the arrows and Enter from the driving though no backdrop covers the screen, as
/// an end panel that lets the level go on behind it. Other keys, such as W A S D, still drive. While one is enabled
/// and its way back is still coming in, the back key waits for it rather than pause.
class HoldsKeys final : public UiElement {
public:
    /// Those enabled now: while there are none, nothing over the driving can hold the keys.
    static const std::vector<Ref<HoldsKeys>>& Enabled();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dentwell
