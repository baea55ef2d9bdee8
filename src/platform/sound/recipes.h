#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/fields.h"

// What tools/bake makes clips from; docs/sound.md describes the notation. The game never reads these.
namespace dentwell {

/// A value over time: a number, or `[[seconds, value], ...]` joined by straight lines and flat beyond the ends.
struct Envelope {
    std::vector<Vec2> keys;

    explicit operator bool() const { return !keys.empty(); }
    /// `fallback` when there are no keys.
    float At(float seconds, float fallback = 0) const;
};

template <>
struct FieldCodec<Envelope> {
    static void Read(const Node& node, Envelope& value, const Reading& reading);
    static Node Write(const Envelope& value) { return WriteField(value.keys); }
};

/// The recipe at recipes/X becomes the clip X.
class Recipe : public Resource {
public:
    void Describe(Fields& fields) override = 0;

    float peak = 0.8f;  // the clip is scaled to it
};

/// One strand of an effect: a wave, shaped by filters and an envelope.
struct SoundLayer {
    enum class Wave {
        Sine,
        Triangle,
        Saw,
        Square,
        Noise,
        Rumble,   // noise that falls with frequency
        Crackle,  // random clicks, `frequency` a second
        Shards,   // random short rings, `frequency` a second, pitched within `band`
        Firing,   // an engine's exhaust pulses, `frequency` cycles of `pattern` a second
    };

    /// A sharp peak in the spectrum, as a pipe or a panel has.
    struct Resonance {
        float frequency = 0;
        float q = 5;
        float gain = 1;

        void Describe(Fields& fields);
    };

    /// A slow swing of level or pitch.
    struct Wobble {
        float rate = 0;  // Hz
        float depth = 0;
        bool random = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    Wave wave = Wave::Noise;
    Envelope frequency;          // Hz
    std::vector<Vec2> partials;  // ratio and level of each overtone; higher ones die sooner
    std::vector<float> pattern;  // the strength of each cylinder's pulse
    Vec2 band{2000, 8000};       // Hz
    float ring = 0.05f;          // seconds that a shard or a pulse takes to fall to a third
    float roughness = 0;         // how much pulses vary and hiss
    Wobble vibrato;
    Wobble tremolo;
    Envelope lowpass;   // Hz
    Envelope highpass;  // Hz
    Envelope bandpass;  // Hz
    float q = 2;        // of the band pass
    std::vector<Resonance> resonances;
    float drive = 0;
    Envelope gain;
    float attack = 0.002f;     // seconds
    float decay = 0;           // seconds to fall to a third; 0 holds
    std::vector<float> at{0};  // each time it starts
    std::vector<float> notes;  // semitones up, for each start
};

/// An effect synthesised from layers. Authored as `Sound`.
class SoundRecipe : public Recipe {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float length = 1;  // seconds
    bool loop = false;
    std::vector<SoundLayer> layers;
    float drive = 0;
    float reverb = 0;  // the share of room sound
    int seed = 1;
};

/// A piece for General MIDI instruments. Authored as `Score`.
class ScoreRecipe : public Recipe {
public:
    struct Instrument {
        int program = 0;  // 0 to 127; for drums, the kit
        bool drums = false;
        float volume = 0.8f;
        float pan = 0;  // -1 to 1
        float reverb = 0.25f;
        float gate = 0.9f;  // the share of its steps that a note sounds for
        int step = 2;       // sixteenths to a word of its lines
        int transpose = 0;

        void Describe(Fields& fields);
    };

    struct Note {
        std::string instrument;
        int key = 0;
        int velocity = 0;
        float start = 0;   // beats
        float length = 0;  // beats
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float tempo = 120;  // beats a minute, four to the bar
    bool loop = true;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::map<std::string, std::string>> sections;  // each instrument's line
    std::vector<std::string> form;

    // The form, played out.
    std::vector<Note> notes;
    float beats = 0;
};

/// A spoken line. Authored as `Speech`.
class SpeechRecipe : public Recipe {
public:
    void Describe(Fields& fields) override;

    std::string text;
    std::string voice = "en-us";  // the synthesiser's name for it
    int rate = 160;               // words a minute
    int pitch = 50;               // 0 to 99
    float speed = 1;              // of playback; below 1 makes a giant
    float drive = 0;
    float reverb = 0;
};

}  // namespace dentwell
