/*
 * Makes the raw wave of one take: a tone built of partials, noise, randomly scattered clicks and
 * rings, or the pulses of an engine. RenderWave picks the generator by the layer's wave. Tones,
 * pulses and wobbles pass their rates through Take::Fitted, which is what lets a loop close. The
 * random draws come from a stream the take only refers to, so their number and order are part of
 * the result.
 */
#include "waves.h"

#include <numbers>
#include <numeric>

namespace dentwell::Bake {
namespace {

using Wave = SoundLayer::Wave;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kRumbleLeak = 0.985f;
constexpr float kAudibleDecays = 7;    // after so many, a ring is 60 dB down
constexpr float kPulseJitter = 0.12f;  // of the time between pulses, at full roughness

/// Smooths the jump of a saw or a square over two samples, which keeps it from aliasing.
double Rounding(double phase, double step) {
    // Runs from -1 at the start of a turn to 0 one step later; the next line rises from 0 to 1
    // over the last step. Taken off the saw, this brings both sides of its jump from 1 to -1 to
    // meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

double Fraction(double value) { return value - std::floor(value); }

double Shape(Wave wave, double phase, double step) {
    const auto saw = [step](double at) { return 2 * at - 1 - Rounding(at, step); };
    // Starts at 0 and rises like the sine: phase 0.25 gives 1 and 0.75 gives -1.
    if (wave == Wave::Triangle) return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    if (wave == Wave::Saw) return saw(phase);
    // Two saws half a turn apart differ by a constant: 0.5 - (-0.5) = 1 at phase 0.25, and -1 at
    // 0.75.
    if (wave == Wave::Square) return saw(Fraction(phase + 0.5)) - saw(phase);
    return std::sin(kTurn * phase);
}

Samples Tone(const Take& take) {
    const SoundLayer& layer = take.layer;
    const Samples vibrato = take.Swing(layer.vibrato);
    Samples out(take.frames);
    for (const Vec2 partial : layer.partials.empty() ? std::vector{Vec2(1, 1)} : layer.partials) {
        // Higher partials die sooner, on top of the layer's own decay. With a decay of 0.5 s,
        // partial 3 fades at 2 / 2 = 1 per second, while partial 1 gets nothing extra.
        const float fading = layer.decay > 0 ? std::max(partial.x - 1, 0.0f) / (4 * layer.decay) : 0;
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float time = SecondsAt(i);
            const double step =
                take.Fitted(layer.frequency.At(time) * take.transposition * partial.x) * vibrato[i] / kSampleRate;
            // From half the sample rate up a partial would alias, so it is silent there. Its phase
            // still moves on, and it comes back in step if the pitch falls again.
            if (step < 0.5)
                out[i] += static_cast<float>(Shape(layer.wave, phase, step)) * partial.y * std::exp(-fading * time);
            phase = Fraction(phase + step);
        }
    }
    return out;
}

Samples Noise(const Take& take, float leak) {
    Samples out(take.frames);
    float level = 0;
    // A leak of 0 leaves plain white noise. With 0.985 each sample keeps most of the last, which
    // favours low frequencies and lets the level grow to nearly 1 / 0.015, about 67.
    for (float& sample : out) sample = level = level * leak + take.random.Range(-1.0f, 1.0f);
    return out;
}

/// Adds `shape(seconds)` from a frame on, dying away.
template <class Function>
void AddRing(Samples& out, std::size_t start, float ring, Function shape) {
    const std::size_t end = std::min(out.size(), start + FramesIn(ring * kAudibleDecays));
    for (std::size_t i = start; i < end; ++i) {
        const float time = SecondsAt(i - start);
        out[i] += shape(time) * std::exp(-time / ring);
    }
}

/// Clicks or rings at random moments; most are faint and a few stand out.
Samples Scatter(const Take& take) {
    const SoundLayer& layer = take.layer;
    Samples out(take.frames);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Here the frequency is how many events to expect in a second, not a pitch.
        if (!take.random.Chance(layer.frequency.At(SecondsAt(i)) / kSampleRate)) continue;
        const float level = Square(take.random.Range(0.3f, 1.0f)) * (take.random.Chance(0.5f) ? 1.0f : -1.0f);
        if (layer.wave == Wave::Crackle) {
            out[i] += level;
            continue;
        }
        // Spreads pitches evenly by octave, not by hertz: in a band from 1000 to 4000 a draw of
        // 0.5 gives 2000.
        const double pitch =
            layer.band.x * std::pow(layer.band.y / layer.band.x, take.random.Value()) * take.transposition;
        AddRing(out, i, layer.ring * take.random.Range(0.4f, 1.4f),
                [=](float time) { return level * static_cast<float>(std::sin(kTurn * pitch * time)); });
    }
    return out;
}

/// A puff of gas for each cylinder in turn. Uneven strengths give the burble below the firing note.
Samples Firing(const Take& take) {
    const SoundLayer& layer = take.layer;
    Samples out(take.frames);
    double time = 0;
    for (std::size_t pulse = 0; FramesIn(time) < out.size(); ++pulse) {
        // One cycle is a full run through the pattern. The floor of 1 keeps the gap finite, so
        // that time always advances.
        const double cycles =
            take.Fitted(std::max(layer.frequency.At(static_cast<float>(time)) * take.transposition, 1.0f));
        const double gap = 1 / (cycles * static_cast<double>(layer.pattern.size()));
        const float level =
            layer.pattern[pulse % layer.pattern.size()] * (1 + layer.roughness * take.random.Range(-0.5f, 0.5f));
        const double late = gap * kPulseJitter * layer.roughness * take.random.Value();
        AddRing(out, FramesIn(time + late), layer.ring,
                [&](float) { return level * (1 + layer.roughness * take.random.Range(-1.0f, 1.0f)); });
        // The lateness is left out, so it shifts single pulses without adding up and the cycles
        // still fit the loop.
        time += gap;
    }
    return out;
}

}  // namespace

double Take::Fitted(double rate) const {
    // In a loop of 2 s a rate of 1.3 makes 2.6 turns, rounded to 3, and becomes 1.5. At least one
    // turn is kept, so a rate of 0.1 becomes 0.5.
    return loopLength > 0 ? std::max(std::round(rate * loopLength), 1.0) / loopLength : rate;
}

Samples Take::Swing(const SoundLayer::Wobble& wobble) const {
    Samples course(frames, 1);
    if (wobble.depth == 0) return course;
    const double rate = Fitted(wobble.rate);
    // A one-shot gets one turn more than it lasts, so its last stretch has a stop to head for
    // instead of wrapping to the first. In a loop that wrapping is what joins the end to the
    // start.
    const double period = loopLength > 0 ? loopLength : SecondsAt(frames) + 1 / rate;
    Samples stops(static_cast<std::size_t>(std::max(std::round(period * rate), 1.0)));
    for (float& stop : stops) stop = random.Range(-1.0f, 1.0f);
    // Centred, so that a wobbling pitch still comes round to the phase it began with.
    const float mean = std::reduce(stops.begin(), stops.end()) / static_cast<float>(stops.size());
    for (std::size_t i = 0; i < frames; ++i) {
        const double turns = rate * static_cast<double>(i) / kSampleRate;
        const auto stop = static_cast<std::size_t>(turns);
        const float swing = wobble.random ? SmoothStep(stops[stop % stops.size()], stops[(stop + 1) % stops.size()],
                                                       static_cast<float>(Fraction(turns))) -
                                                mean
                                          : static_cast<float>(std::sin(kTurn * turns));
        course[i] += wobble.depth * swing;
    }
    return course;
}

Samples RenderWave(const Take& take) {
    switch (take.layer.wave) {
        case Wave::Noise:
            return Noise(take, 0);
        case Wave::Rumble:
            return Noise(take, kRumbleLeak);
        case Wave::Crackle:
        case Wave::Shards:
            return Scatter(take);
        case Wave::Firing:
            return Firing(take);
        default:
            return Tone(take);
    }
}

}  // namespace dentwell::Bake
