#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/maths.h"

// The number types of the tyres' slice maths, which is written once for one tyre's float or four tyres' floats side by
// side. A choice is a mask rather than a branch, and every operation rounds as the float one does, so a lane ends to
// the bit where one tyre alone would. Only tyre.cpp includes this, and the names stay its own: so the compiler inlines
// the tyres' lanes as it would with everything in the one file.
namespace dentwell::physics {
namespace {

/// Four floats side by side, one for each of four tyres.
struct F4 {
    __m128 v;
    F4() = default;
    F4(__m128 lanes) : v(lanes) {}
    F4(float x) : v(_mm_set1_ps(x)) {}
};
/// How many tyres a number type carries side by side.
template <class T>
constexpr std::size_t kLanesOf = 4;
template <>
constexpr std::size_t kLanesOf<float> = 1;
/// Which of four lanes a comparison holds for.
using Mask4 = __m128;
inline F4 operator+(F4 a, F4 b) { return _mm_add_ps(a.v, b.v); }
inline F4 operator-(F4 a, F4 b) { return _mm_sub_ps(a.v, b.v); }
inline F4 operator*(F4 a, F4 b) { return _mm_mul_ps(a.v, b.v); }
inline F4 operator/(F4 a, F4 b) { return _mm_div_ps(a.v, b.v); }
inline F4 operator-(F4 a) { return _mm_xor_ps(a.v, _mm_set1_ps(-0.0f)); }
inline Mask4 operator<(F4 a, F4 b) { return _mm_cmplt_ps(a.v, b.v); }
inline Mask4 operator<=(F4 a, F4 b) { return _mm_cmple_ps(a.v, b.v); }
inline Mask4 operator>(F4 a, F4 b) { return _mm_cmpgt_ps(a.v, b.v); }
inline Mask4 operator>=(F4 a, F4 b) { return _mm_cmpge_ps(a.v, b.v); }
inline Mask4 operator==(F4 a, F4 b) { return _mm_cmpeq_ps(a.v, b.v); }
inline Mask4 operator!=(F4 a, F4 b) { return _mm_cmpneq_ps(a.v, b.v); }
inline Mask4 Both(Mask4 a, Mask4 b) { return _mm_and_ps(a, b); }
inline bool Any(Mask4 m) { return _mm_movemask_ps(m) != 0; }
inline F4 Select(Mask4 m, F4 a, F4 b) { return _mm_or_ps(_mm_and_ps(m, a.v), _mm_andnot_ps(m, b.v)); }
// As std::min, std::max and Clamp choose, also for a NaN.
inline F4 Min(F4 a, F4 b) { return Select(b < a, b, a); }
inline F4 Max(F4 a, F4 b) { return Select(a < b, b, a); }
inline F4 Clamp(F4 value, F4 low, F4 high) { return Select(value < low, low, Select(value > high, high, value)); }
inline F4 Abs(F4 a) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a.v); }
inline F4 Sqrt(F4 a) { return _mm_sqrt_ps(a.v); }
inline void Spread(F4 lanes, float* values) { _mm_storeu_ps(values, lanes.v); }
/// Reads each of four things into its lane.
template <class Thing, class Read>
void Gather(F4& lanes, const Thing* const* things, Read read) {
    lanes = _mm_setr_ps(read(*things[0]), read(*things[1]), read(*things[2]), read(*things[3]));
}

// The same for one tyre.
using dentwell::Clamp;
using dentwell::Length;
inline bool Both(bool a, bool b) { return a && b; }
inline bool Any(bool m) { return m; }
inline float Select(bool m, float a, float b) { return m ? a : b; }
inline float Min(float a, float b) { return std::min(a, b); }
inline float Max(float a, float b) { return std::max(a, b); }
inline float Abs(float a) { return std::abs(a); }
inline float Sqrt(float a) { return std::sqrt(a); }
inline void Spread(float lane, float* values) { values[0] = lane; }
template <class Thing, class Read>
void Gather(float& lane, const Thing* const* things, Read read) {
    lane = read(*things[0]);
}

template <class T>
T Clamp01(T value) {
    return Clamp(value, T(0), T(1));
}
template <class T>
T Sign(T value) {
    return Select(value >= T(0), T(1), T(-1));
}
/// Of a vector across the ground, forward and sideways.
template <class T>
T Length(T x, T y) {
    return Sqrt(x * x + y * y);
}

}  // namespace
}  // namespace dentwell::physics
