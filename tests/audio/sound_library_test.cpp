/*
 * Checks the sound library through its public calls: starting, sequencing, fading, pausing,
 * stopping and muting sounds in the FX, voice and music groups. The fixture registers two short
 * tones and offers a recorder of callbacks and a sampler that turns playback into a string, so
 * that tests can compare order and timing. A started sound is held by a handle that turns false
 * once the sound has ended, and many checks rest on that. Levels are measured from the output and
 * compared as ratios.
 */
#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "framework/ads/ads_interop.h"
#include "framework/localization/localization_manager.h"
#include "framework/small_game.h"
#include "platform/sound/audio_listener.h"
#include "support/sound_recorder.h"

namespace dentwell::Zelq {
namespace {

using namespace AudioController;
using enum StreamGroup;
using testing::ElementsAre;
using testing::HasSubstr;
using Strings = std::vector<std::string>;

/// The sounds "a" and "b" last half a second each.
class SoundLibrary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Reaches("MainMenu"));
        for (const char* name : {"a", "b"}) LocalizationManager::AddSound(MakeTone(engine, name, 0.5f), false);
    }

    Action Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    /// A letter for each half second: the clip that is heard, or a dot, until the sound ends.
    std::string Timeline(const PlayingSound& sound) {
        // The first sample comes at 0.35 s and the next ones 0.5 s apart, which keeps them off the
        // clip and pause borders at multiples of 0.25 s. Eight letters are the limit, as a looping
        // sound would not end.
        std::string heard;
        for (engine.Run(0.35f); sound && heard.size() < 8; engine.Run(0.5f)) {
            heard += sound.TryGetSource()->IsPlaying() ? sound.Clip()->Name() : ".";
        }
        return heard;
    }

    static std::size_t PoolSize(StreamGroup group) {
        return Container(group).PoolObject()->GetComponents<AudioSource>().size();
    }

    Strings notes;
    SmallGame game;
    TestEngine& engine = game.engine;
};

TEST_F(SoundLibrary, OnlyASoundThatEndsByItselfCompletesAndItsHandleNeverTouchesTheNext) {
    const PlayingSound first = Play("a").OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    engine.Run(0.6f);
    EXPECT_EQ(notes, (Strings{"stop", "complete"}));

    notes.clear();
    const PlayingSound second = Play("B").OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    // The first sound has ended and its source now plays the second, so volume and stop through
    // the old handle must do nothing. The late callback still runs, but not inside this call: it
    // is noted after the second sound's stop.
    first.Volume(0).Stop().OnComplete(Note("late"));
    EXPECT_EQ(PoolSize(FX), 1);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(second.Volume(), 1);
    EXPECT_EQ(StopSound(""), 0);
    EXPECT_EQ(StopSound("B"), 1);
    engine.Run(1);
    EXPECT_EQ(notes, (Strings{"stop", "late"}));
}

TEST_F(SoundLibrary, SequencesKeepTheirPausesAndPasses) {
    // Here a fills 0 to 0.5 s, the two pauses reach 1 s, ||soon holds no number and adds no time,
    // b ends at 1.5 s and the last pause at 2.5 s. The samples at 0.35, 0.85, 1.35, 1.85 and 2.35
    // s read a.b.. in turn.
    EXPECT_EQ(Timeline(Play(Strings{"a", "||0.25", "||0.25", "||soon", "b", "||1"}).Start()), "a.b..");
    EXPECT_EQ(Timeline(PlaySound(Strings{"a", "b"}, FX, 0.5f)), ".a.b");
    EXPECT_EQ(Timeline(Play("a").Loops(2).Start()), "aa");
    EXPECT_EQ(Timeline(Play("a").Loop(true).Intervals({0.5f}).Start()), ".a.a.a.a");
    EXPECT_EQ(Timeline(Play(Strings{"||0.5", "nothing", "b"}).Start()), ".b");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Sound [nothing] not found!")));
}

TEST_F(SoundLibrary, ARequestWithNothingToPlayStillCallsBack) {
    // Functions and not ready requests, so that each request is made inside the loop and its error
    // is counted for its own case.
    const std::pair<std::function<AudioHandler()>, const char*> cases[] = {
        {[] { return Play("||1"); }, "Sound [||1] not found!"},
        {[] { return Play(Strings{}); }, "Audio clip names can not be empty!"},
        {[] {
             return Play(Strings{"||1", "||2"});
         },
         "No sound was found for a queue!"},
        {[] { return Play(AudioClips{}); }, "AudioClips can not be empty!"},
        {[] { return Play(Asset<AudioClip>()); }, "missing clip"},
    };
    for (const auto& [request, error] : cases) {
        notes.clear();
        // The handle is empty, yet the completion callback arrives within two frames, so a caller
        // that waits for the end can go on.
        EXPECT_FALSE(request().OnComplete(Note("complete")).Start());
        engine.Frames(2);
        EXPECT_EQ(notes, Strings{"complete"});
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(SoundLibrary, MusicIsSoloUnlessSomebodyWaitsForItsEndAndIsTakenOverNotDoubled) {
    const PlayingSound first = PlayMusic("a");
    engine.Run(0.2f);
    EXPECT_EQ(PlayMusic("a", 0.5f), first);
    EXPECT_EQ(first.Volume(), 0.5f);
    EXPECT_GT(first.Time(), 0.1f);

    const PlayingSound second = PlayMusic("b").OnComplete(Note("complete"));
    EXPECT_FALSE(first);
    // b has a completion callback and is therefore kept, with an error logged, where a, without
    // one, gave way to b above.
    PlayMusic("a");
    EXPECT_TRUE(second);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("[MUSIC] Sound b cannot be stopped due to SOLO")));
}

TEST_F(SoundLibrary, AFadingStopIsCutToWhatIsLeftAndSparesTheNextSoundOnAnIdleStream) {
    const PlayingSound looped = PlaySound("a", FX, 1, true);
    // From 0.25 s of a half-second clip 0.25 s remain, which at half pitch take 0.5 s. The 2 s
    // fade below is cut to that, so this volume is near 0.5 after 0.25 s, while the looped sound
    // gets there after 1 s.
    const PlayingSound slow = Play("a").Pitch(0.5f).StartTime(0.25f).Start();
    // Leaves an idle stream that the next sound can take while the fade is under way.
    PlaySound("b").Stop();
    EXPECT_FLOAT_EQ(slow.TimeLeft(), 0.5f);
    Container(FX).StopSounds(2);
    const PlayingSound next = PlaySound("b", FX, 1, true);
    engine.Run(0.25f);
    EXPECT_NEAR(slow.Volume(), 0.5f, 0.06f);
    engine.Run(0.75f);
    EXPECT_NEAR(looped.Volume(), 0.5f, 0.03f);
    engine.Run(1.2f);
    EXPECT_FALSE(looped);
    EXPECT_TRUE(next);
    EXPECT_EQ(next.Volume(), 1);
}

TEST_F(SoundLibrary, SoundsOnCallersSourcesAllStopAndOutliveNoSource) {
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(GameObject::Create("Own")->AddComponent<AudioSource>());
        // Half a second at pitch 2 makes the returned 0.25 s; a looping sound reports one pass.
        EXPECT_FLOAT_EQ(PlaySound("a", sources.back(), FX, 1, i > 0, 2, Note("complete")), 0.25f);
    }
    DestroyNow(sources[0]->gameObject());
    engine.Frames(2);
    EXPECT_EQ(notes, Strings{"complete"});
    Release(FX);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(sources[i]->IsPlaying());
    EXPECT_FALSE(Container(FX).IsSoundPlayingAny());
    EXPECT_EQ(PoolSize(FX), 0);
}

TEST_F(SoundLibrary, APausedSoundWaitsAndPitchCanFollowTheTimeScale) {
    const PlayingSound sound = PlaySound("a").Pause(true);
    engine.Run(1);
    sound.Pause(false);
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    // At half scale the half-second clip needs 1 s: it is still there after 0.9 s and gone after
    // 1.1 s.
    Time::SetScale(0.5f);
    engine.Run(0.9f);
    EXPECT_TRUE(sound);
    engine.Run(0.2f);
    EXPECT_FALSE(sound);
}

TEST_F(SoundLibrary, AGroupFadesInStepsOfRealTime) {
    std::vector<int> percents;
    Container(VOICE).OnGroupVolumeChanged.Add([&](float volume) { percents.push_back(RoundToInt(volume * 100)); });
    Time::SetScale(0);
    // The first step, to 80, comes within the call itself. The others follow on real time, as the
    // time scale is 0.
    Container(VOICE).SetVolume(0, 1, false);
    EXPECT_THAT(percents, ElementsAre(80));
    engine.Run(1.5f);
    EXPECT_THAT(percents, ElementsAre(80, 60, 40, 20, 0));
    EXPECT_EQ(GetGroupVolume(VOICE), 0);
}

TEST_F(SoundLibrary, ADarkScreenStopsAllButMusicAndRefusesNewSounds) {
    const PlayingSound effect = PlaySound("a", FX, 1, true);
    const PlayingSound music = PlayMusic("b");
    bool refused = false;
    SceneLoaderBase::OnScreenObscured().Add([&] { refused = !PlaySound("a"); });
    SceneLoaderBase::SwitchToScene("Shop");
    ASSERT_TRUE(game.Reaches("Shop"));
    EXPECT_TRUE(refused);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(music);
    EXPECT_TRUE(PlaySound("a"));
}

TEST_F(SoundLibrary, APhraseAnimatesItsSpeakerUnlessVoicesAreMuted) {
    std::vector<bool> talking;
    const auto animate = [&](bool on) { talking.push_back(on); };
    EXPECT_TRUE(Play("a").StartPhrase(animate));
    EXPECT_TRUE(IsSoundPlaying("a", VOICE));
    engine.Run(0.6f);
    MuteStreams(VOICE, true);
    EXPECT_FALSE(Play("a").StartPhrase(animate));
    EXPECT_THAT(talking, ElementsAre(true, false));
}

TEST_F(SoundLibrary, VolumesAreHeardAndOnlySavedOnesSurviveARestart) {
    const auto levelOf = [this](StreamGroup group) {
        Release();
        PlaySound(MakeTone(engine, "tone", 1), group);
        return Listen(engine).Level();
    };
    const float full = levelOf(VOICE);
    EXPECT_NEAR(levelOf(FX) / full, 0.8f, 0.01f);
    EXPECT_NEAR(levelOf(MUSIC) / full, 0.3f, 0.01f);

    SetVolume(0.5f, true);
    SetMusicVolume(0.5f, true);
    MuteStreams(VOICE, true, true);
    SetStreamsVolume(FX, 0.1f);
    // Master 0.5 times FX volume 0.1 times the 0.8 measured above gives 0.04. After the restart
    // the unsaved 0.1 is gone and FX is back at 0.5 x 0.8 = 0.4, while the saved music volume
    // gives 0.5 x 0.5 x 0.3 = 0.075.
    EXPECT_NEAR(levelOf(FX) / full, 0.04f, 0.002f);

    engine.Restart();
    ASSERT_TRUE(game.Reaches("MainMenu"));
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_NEAR(levelOf(MUSIC) / full, 0.075f, 0.002f);
    EXPECT_NEAR(levelOf(FX) / full, 0.4f, 0.01f);
    EXPECT_LT(levelOf(VOICE), 1e-4f);

    Mute(true);
    EXPECT_FALSE(AdsInterop::muteSounds());
    Mute(true, true);
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_FALSE(IsEnabledSounds());
}

}  // namespace
}  // namespace dentwell::Zelq
