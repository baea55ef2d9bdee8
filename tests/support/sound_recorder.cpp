/*
 * Steps the engine one frame at a time and pulls an equal stretch of sound from a loopback output
 * after each, so that a test can measure what was mixed. The measures work on the samples
 * collected this way, and a generated tone gives them a signal of known pitch and level.
 */
#include "support/sound_recorder.h"

#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_file.h"

namespace dentwell {
namespace {

constexpr int kRate = SoundOutput::kLoopbackRate;

}  // namespace

std::vector<std::string> SoundsPlaying() {
    std::vector<std::string> names;
    for (const auto& sound : Zelq::Container(Zelq::StreamGroup::FX).GetAllPlaying())
        names.push_back(sound.Clip()->Name());
    return names;
}

Vec2 Recording::Levels() const {
    Vec2 energy;
    for (const Vec2 sample : samples) energy += sample * sample;
    // Needs at least one sample, since the count is the divisor.
    return glm::sqrt(energy / static_cast<float>(samples.size()));
}

float Recording::Frequency() const {
    int rises = 0;
    // Counts upward zero crossings on the left side, one to a cycle: 132 of them in 0.3 s make 440
    // Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].x < 0 && samples[i].x >= 0 ? 1 : 0;
    return static_cast<float>(rises) * kRate / static_cast<float>(samples.size());
}

float Recording::SteepestStep() const {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i].x - samples[i - 1].x));
    return steepest;
}

Recording Record(TestEngine& engine, float seconds) {
    auto& output = Mixer::Get().output;
    // The mixer keeps the output, so later recordings go on with the same one.
    if (!output) output = SoundOutput::OpenLoopback();
    Recording recording;
    for (int frame = RoundToInt(seconds / TestEngine::kFrame); frame > 0; --frame) {
        engine.Frames();
        const auto heard = output->Render(RoundToInt(kRate * TestEngine::kFrame));
        recording.samples.insert(recording.samples.end(), heard.begin(), heard.end());
    }
    return recording;
}

Recording Listen(TestEngine& engine, float seconds) {
    // These 6 frames are thrown away; they only let time pass.
    Record(engine, 0.1f);
    return Record(engine, seconds);
}

Asset<AudioClip> MakeTone(const TestEngine& engine, const std::string& name, float seconds, float frequency) {
    std::vector<float> samples(static_cast<std::size_t>(RoundToInt(seconds * kRate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The phase is cut to a fraction of one cycle in double, so a long tone loses no precision
        // when narrowed to float.
        samples[i] =
            0.5f * std::sin(2 * kPi * static_cast<float>(std::fmod(static_cast<double>(i) * frequency / kRate, 1)));
    }
    const auto file = engine.DataFolder() / (name + ".wav");
    WriteWav(file, samples, 1, kRate);
    return MakeAsset<AudioClip>(file);
}

}  // namespace dentwell
