/*
 * Maps a tween's share of time, 0 to 1, to its share of the way. The `In` curves are written out,
 * and two helpers turn them round or join both halves; bounce and elastic have formulas of their
 * own. `Eased` settles the ends first and then picks the curve.
 */
#include "platform/tween/tween.h"

namespace dentwell {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth beyond
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three bounces, each a quarter as high as the last.
float OutBounce(float t) {
    // The arcs touch the floor at 1: at a `time` of 2, 0.75 plus 0.5 squared is 1.
    const float time = t * 2.75f;
    if (time < 1) return Square(time);
    if (time < 2) return 0.75f + Square(time - 1.5f);
    if (time < 2.5f) return 0.9375f + Square(time - 2.25f);
    return 0.984375f + Square(time - 2.625f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Gives exact ends, which the elastic formula misses: at 1 it would come to about 1.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    }
    // clang-format on
    return t;
}

}  // namespace dentwell
