/*
 * Ad types are single bits, so several fit in one value: Small | Rewarded is 5.
 */
#pragma once

#include "platform/outside/ad_types.h"

namespace dentwell {

/// Stored in the preferences as a number.
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
// Every wanted bit must be set: 5 does not have 3, as 5 & 3 is 1. Wanting None always succeeds.
constexpr bool HasFlags(AdTypeFlags flags, AdTypeFlags wanted) { return (flags & wanted) == wanted; }

}  // namespace dentwell
