/*
 * Plays tones and clips through sound sources and checks both what the sources report and what a
 * recording of the output holds. Recording moves the sound on just as running the engine does, so
 * the expected positions add up over a test. Loudness is judged by level, pitch by measured
 * frequency, and clicks by the steepest step between neighbouring samples.
 */
#include "platform/sound/audio_source.h"

#include "platform/sound/audio_listener.h"
#include "support/sound_recorder.h"

namespace dentwell {
namespace {

constexpr float kSilence = 1e-4f;

class SoundSource : public testing::Test {
protected:
    Ref<AudioSource> Playing(float seconds, bool loop, float frequency = 440) {
        const auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(MakeTone(engine, fmt::format("tone{}", ++tones), seconds, frequency));
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    TestEngine engine;
    int tones = 0;
};

TEST_F(SoundSource, RunsOnTheUnscaledClockWithoutADevice) {
    Time::SetScale(0);
    const auto source = Playing(1, false);
    source->SetPitch(2);
    EXPECT_TRUE(source->IsPlaying());
    engine.Run(0.25f);
    // A quarter of a second at pitch 2 is half a second of the clip.
    EXPECT_NEAR(source->Time(), 0.5f, 0.04f);

    source->Pause();
    engine.Run(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.04f);

    source->UnPause();
    engine.Run(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    // The position was about 0.5 + 0.2 * 2 = 0.9, still inside the one second clip; these 0.1
    // seconds carry it past the end, where it returns to 0.
    engine.Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(SoundSource, PlaysOnWakingAndStopsWithItsObject) {
    const auto horn = TestEngine::Spawn("{AudioSource: {clip: Sounds/Cars/engine_v8, loop: true}}");
    engine.Run(5);
    EXPECT_TRUE(horn->GetComponent<AudioSource>()->IsPlaying());
    horn->SetActive(false);
    // Play on an inactive object starts nothing; switching the object on does.
    horn->GetComponent<AudioSource>()->Play();
    EXPECT_FALSE(horn->GetComponent<AudioSource>()->IsPlaying());
    horn->SetActive(true);
    EXPECT_GT(Listen(engine).Level(), 0.05f);
    Destroy(horn);
    EXPECT_LT(Listen(engine).Level(), kSilence);
}

TEST_F(SoundSource, PitchAndEveryFaderAreHeard) {
    const auto source = Playing(1, true);
    const Recording plain = Listen(engine);
    EXPECT_NEAR(plain.Frequency(), 440, 5);

    const auto group = MakeAsset<AudioMixerGroup>();
    group->volume = 0.5f;
    source->SetOutput(group);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.8f);
    source->SetPitch(1.5f);
    const Recording changed = Listen(engine);
    EXPECT_NEAR(changed.Frequency(), 660, 5);
    // The faders multiply: group 0.5 * source 0.5 * listener 0.8 = 0.2.
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.2f, 0.01f);

    source->SetMute(true);
    EXPECT_LT(Listen(engine).Level(), kSilence);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundSource, FadesWithDistanceAndComesFromItsSide) {
    const auto ear = TestEngine::Spawn("{position: [100, 0, 0], AudioListener: {}}");
    const auto source = Playing(1, true);
    source->SetSpatialBlend(1);
    const auto heardFrom = [&](Vec3 offset) {
        source->transform().SetPosition(ear->transform().Position() + offset);
        return Listen(engine);
    };
    // Loudness falls with the inverse of the distance: 8 / 32 = 0.25.
    EXPECT_NEAR(heardFrom({0, 0, 32}).Level() / heardFrom({0, 0, 8}).Level(), 0.25f, 0.01f);
    EXPECT_LT(heardFrom({0, 0, 200}).Level(), kSilence);
    const Vec2 right = heardFrom({8, 0, 0}).Levels();
    EXPECT_GT(right.y, 3 * right.x);
    // The source stays where it is; the half turn of the listener puts it on the left.
    ear->transform().SetEulerAngles({0, 180, 0});
    const Vec2 turned = Listen(engine).Levels();
    EXPECT_GT(turned.x, 3 * turned.y);
}

TEST_F(SoundSource, TheListenersPauseSparesThoseThatIgnoreItAndTheHoldSparesNone) {
    const auto music = Playing(1, false);
    Playing(1, true, 1000)->SetIgnoreListenerPause(true);
    // Moves the music off its start, so that pausedAt is not just 0.
    Record(engine, 0.3f);
    AudioListener::SetPaused(true);
    const float pausedAt = music->Time();
    EXPECT_NEAR(Listen(engine, 2).Frequency(), 1000, 5);

    AudioListener::SetPaused(false);
    AudioListener::SetHeld(true);
    EXPECT_LT(Listen(engine).Level(), kSilence);
    EXPECT_TRUE(music->IsPlaying());
    // No time passes between the end of the pause and the hold, so the position must match
    // exactly.
    EXPECT_EQ(music->Time(), pausedAt);
}

TEST_F(SoundSource, ALongClipIsStreamedThroughSeekAndLoopAndStopsWithoutAClick) {
    const auto source = Playing(12, true, 101);
    source->SetTime(11.5f);
    Recording heard = Listen(engine, 3);
    EXPECT_NEAR(heard.Frequency(), 101, 1);
    EXPECT_NEAR(source->Time(), 2.6f, 0.05f);
    // The steepest step of a pure sine: its peak, the level times the root of 2, times the angle
    // it turns per sample. The clip holds 101 * 12 = 1212 whole cycles, so its seam should add
    // nothing steeper.
    const float ownSlope = heard.Levels().x * std::sqrt(2.0f) * 2 * kPi * 101 / 44100;
    EXPECT_LT(heard.SteepestStep(), 1.1f * ownSlope);

    ASSERT_GT(std::abs(heard.samples.back().x), 10 * ownSlope);  // cutting it here would click
    source->Stop();
    const Recording after = Record(engine, 0.2f);
    // Joined so that the moment of the stop is measured too. A sudden cut would be a step of over
    // 10 slopes and 3 are allowed, so the sound has to die away gradually.
    heard.samples.insert(heard.samples.end(), after.samples.begin(), after.samples.end());
    EXPECT_LT(heard.SteepestStep(), 3 * ownSlope);
    EXPECT_LT(Listen(engine).Level(), kSilence);
}

TEST_F(SoundSource, HundredsOfOneShotsDoNotClipAndLeaveNothingBehind) {
    const auto bang = MakeTone(engine, "bang", 0.5f);
    const int objects = Engine::ObjectCount();
    for (int i = 0; i < 300; ++i) AudioSource::PlayClipAtPoint(bang, {0, 0, 5});
    const Recording heard = Record(engine, 0.4f);
    EXPECT_GT(heard.Level(), 0.3f);
    EXPECT_LE(std::ranges::max(heard.samples, {}, [](Vec2 sample) { return sample.x; }).x, 1.001f);
    // 0.4 + 0.3 seconds outlast the 0.5 of a shot, so the objects made for the shots must be gone.
    engine.Run(0.3f);
    EXPECT_EQ(Engine::ObjectCount(), objects);
}

}  // namespace
}  // namespace dentwell
