/*
 * Renders a score offline with FluidSynth into interleaved stereo samples. Each note becomes timed
 * key events, and the synthesiser is run up to each event's frame before the event is sent, so the
 * number of samples written so far is the clock. The events must therefore come in rising order of
 * frame. After the last one a tail is rendered and faded, and in a looping score it is folded back
 * over the start.
 */
#include <fluidsynth.h>

#include "platform/core/error.h"
#include "platform/core/random.h"
#include "render.h"

namespace dentwell::Bake {
namespace {

constexpr int kStereo = 2;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kHighestValue = 127;
constexpr int kVelocitySpread = 6;  // a player never strikes twice alike
constexpr float kTail = 1.5f;       // seconds for the last notes to die away
constexpr float kMasterDrive = 1.3f;

// The default comparison goes through the fields in the order they are declared, so their order
// matters. At the same frame velocity 0 sorts first: a key released and struck again at frame 4800
// is let go before the new note, which would otherwise be cut off at once.
struct KeyEvent {
    std::size_t frame;
    int velocity;  // 0 lets the key go
    int channel;
    int key;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the comparison for a pointer
    auto operator<=>(const KeyEvent&) const = default;
};

class Synth {
public:
    explicit Synth(const std::filesystem::path& soundFont) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        synth.reset(new_fluid_synth(settings.get()));
        // A synthesiser that could not be made counts as a failed font, so the one test below
        // covers both.
        font = synth ? fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) : FLUID_FAILED;
        if (font == FLUID_FAILED) throw Error("cannot load the sound font {}", soundFont.string());
    }

    void SetUp(int channel, const ScoreRecipe::Instrument& instrument) {
        const int bank = instrument.drums ? kDrumBank : 0;
        if (fluid_synth_program_select(synth.get(), channel, font, bank, instrument.program) == FLUID_FAILED) {
            throw Error("the sound font has no program {}", instrument.program);
        }
        Control(channel, kVolumeControl, instrument.volume);
        // Pan runs from -1 to 1 and Control takes a share from 0 to 1, so the middle, 0, becomes
        // 0.5.
        Control(channel, kPanControl, (instrument.pan + 1) / 2);
        Control(channel, kReverbControl, instrument.reverb);
    }

    // In MIDI a note-on with velocity 0 is a note-off, so one call serves both kinds of event.
    void Send(const KeyEvent& event) { fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity); }

    void RenderUpTo(std::size_t frame, Samples& out) {
        const std::size_t done = out.size();
        // Several events may share a frame; the later ones find nothing left to render.
        if (frame * kStereo <= done) return;
        out.resize(frame * kStereo);
        const int count = static_cast<int>((out.size() - done) / kStereo);
        // Left goes to the even places and right to the odd ones. With 100 frames done and 150
        // wanted, 50 frames are written from index 200 and 201 on, two apart.
        fluid_synth_write_float(synth.get(), count, &out[done], 0, kStereo, &out[done], 1, kStereo);
    }

private:
    void Control(int channel, int control, float share) {
        fluid_synth_cc(synth.get(), channel, control, RoundToInt(Clamp01(share) * kHighestValue));
    }

    // Declared before the synthesiser, so destroyed after it, as the synthesiser uses these
    // settings to its end.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, &delete_fluid_synth};
    int font = 0;
};

std::size_t FrameOf(const ScoreRecipe& score, float beat) { return FramesIn(beat * 60.0 / score.tempo); }

int ChannelOf(const ScoreRecipe& score, const std::string& instrument) {
    return static_cast<int>(std::distance(score.instruments.begin(), score.instruments.find(instrument)));
}

std::vector<KeyEvent> KeyEvents(const ScoreRecipe& score) {
    RandomStream random;
    std::vector<KeyEvent> events;
    for (const auto& note : score.notes) {
        const int channel = ChannelOf(score, note.instrument);
        // One draw for each note in the score's order, so a note added early changes the
        // velocities after it.
        const int velocity = note.velocity + random.Range(-kVelocitySpread, kVelocitySpread + 1);
        events.push_back({FrameOf(score, note.start), velocity, channel, note.key});
        if (score.instruments.at(note.instrument).drums) continue;  // cymbals ring on
        events.push_back({FrameOf(score, note.start + note.length), 0, channel, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Signal RenderScore(const ScoreRecipe& score, const std::filesystem::path& soundFont) {
    Synth synth(soundFont);
    for (const auto& [name, instrument] : score.instruments) synth.SetUp(ChannelOf(score, name), instrument);

    Samples samples;
    for (const KeyEvent& event : KeyEvents(score)) {
        synth.RenderUpTo(event.frame, samples);
        synth.Send(event);
    }
    const std::size_t end = FrameOf(score, score.beats);
    synth.RenderUpTo(end + FramesIn(kTail), samples);
    // The count is in samples, not frames, hence the factor of two.
    FadeOut(samples, FramesIn(kTail / 2) * kStereo);
    if (score.loop) {
        // What rings on past the end is heard over the start.
        for (std::size_t i = end * kStereo; i < samples.size(); ++i) samples[i % (end * kStereo)] += samples[i];
        samples.resize(end * kStereo);
    }
    Saturate(samples, kMasterDrive);
    return {std::move(samples), kStereo};
}

}  // namespace dentwell::Bake
