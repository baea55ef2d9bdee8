/*
 * Speaks a text with eSpeak NG and finishes it as a mono signal. The synthesiser hands its sound
 * over in chunks to a callback, which appends them to the buffer that RenderSpeech passed along.
 * Drive, reverb and fades follow once the whole text is there.
 */
#include <espeak-ng/speak_lib.h>

#include "platform/core/error.h"
#include "render.h"

namespace dentwell::Bake {
namespace {

constexpr float kRoomTail = 0.5f;  // seconds
constexpr float kFade = 0.02f;     // seconds

// NOLINTNEXTLINE(readability-non-const-parameter): the synthesiser fixes the signature.
int Collect(short* chunk, int count, espeak_EVENT* events) {
    auto& samples = *static_cast<Samples*>(events->user_data);
    if (chunk) samples.insert(samples.end(), chunk, chunk + count);
    // Zero asks the synthesiser to go on; 1 would stop it.
    return 0;
}

/// Gives the sample rate. The synthesiser can be started only once in a process.
int StartSynthesiser() {
    static const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0) throw Error("cannot start the speech synthesiser");
    espeak_SetSynthCallback(&Collect);
    return sampleRate;
}

}  // namespace

Signal RenderSpeech(const SpeechRecipe& recipe) {
    const auto sampleRate = static_cast<float>(StartSynthesiser());
    if (espeak_SetVoiceByName(recipe.voice.c_str()) != EE_OK) throw Error("there is no voice '{}'", recipe.voice);
    espeak_SetParameter(espeakRATE, recipe.rate, 0);
    espeak_SetParameter(espeakPITCH, recipe.pitch, 0);

    Samples samples;
    // In synchronous mode this returns only after the callback has had all the sound, so a local
    // buffer will do. The size counts the closing zero byte.
    const auto result = espeak_Synth(recipe.text.c_str(), recipe.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                     nullptr, &samples);
    if (result != EE_OK || samples.empty()) throw Error("cannot say '{}'", recipe.text);

    // Silence after the last word gives the reverb room to ring out.
    if (recipe.reverb > 0) samples.resize(samples.size() + static_cast<std::size_t>(kRoomTail * sampleRate));
    Saturate(samples, recipe.drive);
    AddReverb(samples, recipe.reverb);
    RemoveOffset(samples);
    FadeIn(samples, static_cast<std::size_t>(kFade * sampleRate));
    FadeOut(samples, static_cast<std::size_t>((recipe.reverb > 0 ? kRoomTail : kFade) * sampleRate));
    // Speed changes the stated sample rate, not the samples: 22050 at speed 1.2 becomes 26460,
    // which is both faster and higher.
    return {std::move(samples), 1, RoundToInt(sampleRate * recipe.speed)};
}

}  // namespace dentwell::Bake
