#pragma once

#include <span>
#include <vector>

namespace dentwell::Zelq::WeightedRandom {

/// The running shares of the weights, ending at 1.
std::vector<float> CalcLookups(std::span<const float> weights);
/// The first index whose share reaches the needle, or the last.
int BinarySearch(float needle, std::span<const float> lookups);
/// Both give -1 for an empty table.
int PrecalculatedRandomW(std::span<const float> lookups);
int RandomW(std::span<const float> weights);

}  // namespace dentwell::Zelq::WeightedRandom
