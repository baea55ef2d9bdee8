/*
 * Turns weights into running shares and picks an index by searching them for a random number, so
 * an index is hit in proportion to its weight.
 */
#include "framework/utils/weighted_random.h"

#include <numeric>

#include "platform/core/random.h"

namespace dentwell::Zelq::WeightedRandom {

std::vector<float> CalcLookups(std::span<const float> weights) {
    std::vector<float> lookups(weights.size());
    std::partial_sum(weights.begin(), weights.end(), lookups.begin());
    const float total = lookups.empty() ? 0 : lookups.back();
    // Weights 1 and 3 sum to 1 and 4, giving shares 0.25 and 1. Without a positive total each
    // share is 1, which makes the first index win.
    for (float& share : lookups) share = total > 0 ? share / total : 1;
    return lookups;
}

int BinarySearch(float needle, std::span<const float> lookups) {
    if (lookups.empty()) return 0;
    // The last entry is left out of the search, so a needle above every share still gives a valid
    // index.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

int PrecalculatedRandomW(std::span<const float> lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random().Value(), lookups);
}

int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

}  // namespace dentwell::Zelq::WeightedRandom
