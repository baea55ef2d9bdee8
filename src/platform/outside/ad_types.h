/*
 * Gives the formats, screen positions and impression record that the ad code shares.
 */
#pragma once

#include <string>

namespace dentwell {

/// The names appear in preference keys.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen, Native, None };

// The order carries meaning: rows of three, top, bottom, middle, each as centre, left, right.
// `IsAtTop` and `IsAtBottom` compare against it and `ScreenAnchorOf` takes the remainder by 3.
// `Undefined` counts as neither top nor bottom.
enum class AdScreenPosition {
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
    MiddleCenter,
    MiddleLeft,
    MiddleRight,
    Undefined,
};

constexpr bool IsAtTop(AdScreenPosition position) { return position < AdScreenPosition::BottomCenter; }
constexpr bool IsAtBottom(AdScreenPosition position) {
    return !IsAtTop(position) && position < AdScreenPosition::MiddleCenter;
}

struct AdImpression {
    AdKind format = AdKind::None;
    std::string network;
    std::string creativeId;  // may be empty
};

}  // namespace dentwell
