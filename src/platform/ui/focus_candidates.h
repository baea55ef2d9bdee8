#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/planar.h"
#include "platform/ui/selectable.h"

namespace dentwell {

struct FocusCandidate {
    Ref<Selectable> control;
    Rect rect;              // on the screen, in pixels
    std::size_t order = 0;  // in drawing order
    bool inView = true;     // false for what its list must scroll to first
};

/// The controls that the focus may stand on in this frame: shown, interactable and not covered, and above the last
/// backdrop that covers the whole screen, if there is one.
struct FocusCandidates {
    enum class Within { Group, Screen };
    /// What takes part besides the menus over a backdrop.
    enum class Scope {
        Screen,  // everything on it
        Menus,   // nothing else: the game drives with the keys
        Hud,     // the level's own buttons, but for those that keys press already
    };

    /// Refills the list, keeping its memory.
    void Find(Scope scope);

    bool Has(const Ref<Selectable>& control) const;
    /// The biggest, and of equals the highest, then the leftmost.
    Ref<Selectable> Largest() const;
    /// The first in reading order, a `BackKey` only when there is nothing else; of a dialog's own controls before
    /// those that stand over it from elsewhere, such as a top bar's.
    Ref<Selectable> First() const;
    /// The nearest whose middle lies that way, within the row, column or grid of `from`, or anywhere in view.
    Ref<Selectable> Nearest(const Selectable& from, Vec2 towards, Within within) const;
    /// The one in view whose middle is closest to the point.
    Ref<Selectable> Closest(Vec2 point) const;
    /// The last drawn that carries a `BackKey`, and failing that the last one that is a fallback.
    Ref<Selectable> TopmostBackKey() const;
    /// The last drawn in view that carries a `FocusStart`.
    Ref<Selectable> Start() const;

    std::vector<FocusCandidate> all;
    std::uint64_t floor = 0;    // the life of the backdrop they stand on; 0 for the screen itself
    Ref<Transform> floorOwner;  // what the backdrop belongs to: the dialog or panel
    bool heldPanel = false;     // while the game drives, they are a `HoldsKeys` panel's
};

}  // namespace dentwell
