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

    /// With `gameHasKeys`, the screen's own controls are left out unless a backdrop covers them.
    static FocusCandidates Find(bool gameHasKeys);

    bool Has(const Ref<Selectable>& control) const;
    /// The biggest, and of equals the highest, then the leftmost.
    Ref<Selectable> Largest() const;
    /// The first in reading order that is no `BackKey`.
    Ref<Selectable> First() const;
    /// The nearest whose middle lies that way, within the row, column or grid of `from`, or anywhere in view.
    Ref<Selectable> Nearest(const Selectable& from, Vec2 towards, Within within) const;
    /// The last drawn that carries a `BackKey`.
    Ref<Selectable> TopmostBackKey() const;

    std::vector<FocusCandidate> all;
    std::uint64_t floor = 0;  // the life of the backdrop they stand on; 0 for the screen itself
};

}  // namespace dentwell
