/*
 * Turns authored recipes into checked data: each Describe names the fields to read, and the
 * OnLoaded methods then check rules that span fields. The three recipes call Recipe::Describe
 * first, so peak is a field of them all. A score's OnLoaded also plays its form out into notes.
 * Envelope is the value type that many layer fields share, read by its FieldCodec and evaluated by
 * At.
 */
#include "platform/sound/recipes.h"

#include "platform/prelude.h"
#include "platform/sound/score_notation.h"

namespace dentwell {
namespace {

constexpr std::size_t kMaxInstruments = 15;

const Registered<SoundRecipe> kSound{"Sound"};
const Registered<ScoreRecipe> kScore{"Score"};
const Registered<SpeechRecipe> kSpeech{"Speech"};

}  // namespace

float Envelope::At(float seconds, float fallback) const {
    if (keys.empty()) return fallback;
    // The first key strictly later than the time, so that last.x <= seconds < next->x and the
    // interpolation never spans zero time. With keys (0, 1) and (2, 3), 0.5 seconds lies a quarter
    // of the way and gives 1.5. Of two keys at one time, the one listed later holds from that time
    // on, which makes a jump.
    const auto next = std::ranges::find_if(keys, [seconds](Vec2 key) { return key.x > seconds; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *std::prev(next);
    return next == keys.end() ? last.y : Lerp(last.y, next->y, InverseLerp(last.x, next->x, seconds));
}

void FieldCodec<Envelope>::Read(const Node& node, Envelope& value, const Reading& reading) {
    if (node.IsNumber()) {
        // One key is enough for a constant, since At is flat on both sides of it.
        value.keys = {{0, node.AsFloat()}};
        return;
    }
    ReadField(node, value.keys, reading);
    // At looks for the first later key, so it relies on this order. Equal times pass.
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) node.Fail("the times must rise");
}

void Recipe::Describe(Fields& fields) { fields.Optional("peak", peak); }

void SoundLayer::Resonance::Describe(Fields& fields) {
    fields.Required("frequency", frequency);
    fields.Optional("q", q);
    fields.Optional("gain", gain);
}

void SoundLayer::Wobble::Describe(Fields& fields) {
    fields.Required("rate", rate);
    fields.Required("depth", depth);
    fields.Optional("random", random);
}

void SoundLayer::Describe(Fields& fields) {
    fields.Required("wave", wave);
    // Optional here, as is pattern, because the need for them depends on the wave;
    // SoundRecipe::OnLoaded settles that.
    fields.Optional("frequency", frequency);
    fields.Optional("partials", partials);
    fields.Optional("pattern", pattern);
    fields.Optional("band", band);
    fields.Optional("ring", ring);
    fields.Optional("roughness", roughness);
    fields.Optional("vibrato", vibrato);
    fields.Optional("tremolo", tremolo);
    fields.Optional("lowpass", lowpass);
    fields.Optional("highpass", highpass);
    fields.Optional("bandpass", bandpass);
    fields.Optional("q", q);
    fields.Optional("resonances", resonances);
    fields.Optional("drive", drive);
    fields.Optional("gain", gain);
    fields.Optional("attack", attack);
    fields.Optional("decay", decay);
    fields.Optional("at", at);
    fields.Optional("notes", notes);
}

void SoundRecipe::Describe(Fields& fields) {
    Recipe::Describe(fields);
    fields.Required("length", length);
    fields.Optional("loop", loop);
    fields.Required("layers", layers);
    fields.Optional("drive", drive);
    fields.Optional("reverb", reverb);
    fields.Optional("seed", seed);
}

void SoundRecipe::OnLoaded() {
    using enum SoundLayer::Wave;
    // Checked first, or a length of 0 could be reported as a layer starting outside the sound.
    if (length <= 0) throw Error("the length must be above 0");
    for (const SoundLayer& layer : layers) {
        if (layer.wave != Noise && layer.wave != Rumble && !layer.frequency) {
            throw Error("a {} layer needs a frequency", EnumName(layer.wave));
        }
        if (layer.wave == Firing && layer.pattern.empty()) throw Error("a Firing layer needs a pattern");
        // The notes run parallel to the starts, so a layer with the default single start may give
        // one note.
        if (!layer.notes.empty() && layer.notes.size() != layer.at.size()) throw Error("give a note for each start");
        // The end itself is outside: with a length of 1, a start of 0.99 passes and 1 does not.
        if (std::ranges::any_of(layer.at, [this](float start) { return start < 0 || start >= length; })) {
            throw Error("a layer starts outside the sound");
        }
    }
}

void ScoreRecipe::Instrument::Describe(Fields& fields) {
    fields.Optional("program", program);
    fields.Optional("drums", drums);
    fields.Optional("volume", volume);
    fields.Optional("pan", pan);
    fields.Optional("reverb", reverb);
    fields.Optional("gate", gate);
    fields.Optional("step", step);
    fields.Optional("transpose", transpose);
}

// The notes and beats are not fields; OnLoaded works them out.
void ScoreRecipe::Describe(Fields& fields) {
    Recipe::Describe(fields);
    fields.Required("tempo", tempo);
    fields.Optional("loop", loop);
    fields.Required("instruments", instruments);
    fields.Required("sections", sections);
    fields.Required("form", form);
}

void ScoreRecipe::OnLoaded() {
    if (tempo <= 0) throw Error("the tempo must be above 0");
    if (instruments.size() > kMaxInstruments) throw Error("a score has room for {} instruments", kMaxInstruments);
    // Reads the instruments, sections and form, so it needs them in place. A faulty line throws
    // from here.
    PlayOutForm(*this);
}

void SpeechRecipe::Describe(Fields& fields) {
    Recipe::Describe(fields);
    fields.Required("text", text);
    fields.Optional("voice", voice);
    fields.Optional("rate", rate);
    fields.Optional("pitch", pitch);
    fields.Optional("speed", speed);
    fields.Optional("drive", drive);
    fields.Optional("reverb", reverb);
}

}  // namespace dentwell
