#include "render.h"
#include "waves.h"

namespace dentwell::Bake {
namespace {

constexpr float kLeadIn = 0.5f;      // seconds of a loop thrown away while its filters settle
constexpr float kSeam = 0.25f;       // seconds over which a loop's end is blended into its start
constexpr float kFadeShare = 0.15f;  // of a one-shot, at its end
constexpr float kSemitonesPerOctave = 12;
constexpr float kDryShare = 0.25f;  // what passes by the resonances

void Sweep(Samples& samples, const Envelope& frequency, float q, float Filter::Bands::*band) {
    if (!frequency) return;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        filter.Tune(frequency.At(SecondsAt(i)), q);
        samples[i] = filter.Step(samples[i]).*band;
    }
}

void Resonate(Samples& samples, std::span<const SoundLayer::Resonance> resonances) {
    if (resonances.empty()) return;
    const Samples dry = samples;
    for (float& sample : samples) sample *= kDryShare;
    for (const auto& resonance : resonances) {
        Filter filter;
        filter.Tune(resonance.frequency, resonance.q);
        const float gain = resonance.gain * std::sqrt(resonance.q);  // a narrow peak passes less energy
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += filter.Step(dry[i]).band * gain;
    }
}

void Level(Samples& samples, const SoundLayer& layer) {
    using enum SoundLayer::Wave;
    if (layer.wave == Crackle || layer.wave == Shards) return ScaleToPeak(samples, 2);
    ScaleToUnitLevel(samples);
}

Samples RenderTake(const Take& take) {
    const SoundLayer& layer = take.layer;
    Samples samples = RenderWave(take);
    if (layer.wave == SoundLayer::Wave::Firing) RemoveOffset(samples);
    Resonate(samples, layer.resonances);
    Saturate(samples, layer.drive);
    Sweep(samples, layer.bandpass, layer.q, &Filter::Bands::band);
    Sweep(samples, layer.highpass, Filter::kFlat, &Filter::Bands::high);
    Sweep(samples, layer.lowpass, Filter::kFlat, &Filter::Bands::low);
    Level(samples, layer);
    const Samples tremolo = take.Swing(layer.tremolo);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondsAt(i);
        const float rise = layer.attack > 0 ? Clamp01(time / layer.attack) : 1;
        samples[i] *=
            layer.gain.At(time, 1) * tremolo[i] * rise * (layer.decay > 0 ? std::exp(-time / layer.decay) : 1);
    }
    return samples;
}

/// Cuts `frames` out of a longer signal, starting with what followed the cut's end, so that it runs on into itself.
Samples CloseLoop(const Samples& endless, std::size_t frames) {
    const auto start = endless.begin() + static_cast<std::ptrdiff_t>(FramesIn(kLeadIn));
    Samples loop(start, start + static_cast<std::ptrdiff_t>(frames));
    const auto after = std::span(start, endless.end()).subspan(frames, std::min(FramesIn(kSeam), frames));

    // Tones meet in phase and noise does not, so the level through the blend depends on how alike the two ends are.
    double shared = 0, energy = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        shared += 2 * loop[i] * after[i];
        energy += Square(loop[i]) + Square(after[i]);
    }
    const float likeness = energy > 0 ? Clamp01(static_cast<float>(shared / energy)) : 1;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const float t = SmoothStep(0, 1, static_cast<float>(i) / static_cast<float>(after.size()));
        loop[i] = Lerp(after[i], loop[i], t) / std::sqrt(1 - 2 * t * (1 - t) * (1 - likeness));
    }
    return loop;
}

}  // namespace

Signal RenderSound(const SoundRecipe& recipe) {
    const std::size_t frames = FramesIn(recipe.length);
    Samples mix(frames + (recipe.loop ? FramesIn(kLeadIn) + FramesIn(kSeam) : 0));
    RandomStream random(static_cast<std::uint64_t>(recipe.seed));
    for (const SoundLayer& layer : recipe.layers) {
        for (std::size_t n = 0; n < layer.at.size(); ++n) {
            const std::size_t start = FramesIn(layer.at[n]);
            const float transposition = layer.notes.empty() ? 1 : std::exp2(layer.notes[n] / kSemitonesPerOctave);
            const Samples take =
                RenderTake({layer, mix.size() - start, transposition, recipe.loop ? recipe.length : 0, random});
            for (std::size_t i = 0; i < take.size(); ++i) mix[start + i] += take[i];
        }
    }
    Saturate(mix, recipe.drive);
    AddReverb(mix, recipe.reverb);
    RemoveOffset(mix);
    if (recipe.loop) return {CloseLoop(mix, frames)};
    FadeOut(mix, FramesIn(recipe.length * kFadeShare));
    return {std::move(mix)};
}

}  // namespace dentwell::Bake
