/*
 * Checks which music track plays and how loud it is, and that interface controls act on sound and
 * vibration. The first two tests boot the real game from InitScene, while the rest share a fixture
 * that brings a small game to its main menu and spawns components from YAML snippets. They advance
 * the engine by frames or seconds, then compare the track's name, a recorded level or a stored
 * setting. A restart shows which settings outlast a run.
 */
#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "audio/music.h"
#include "audio/sound_names.h"
#include "audio/vibration.h"
#include "framework/small_game.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/sound_recorder.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

// Empty when no music plays. Two music sounds at once are a failure, but a non-fatal one, so the
// test goes on with the first.
std::string Track() {
    const auto playing = Container(StreamGroup::MUSIC).GetAllPlaying();
    EXPECT_LE(playing.size(), 1);
    return playing.empty() ? "" : playing.front().Clip()->Name();
}

TEST(GameMusic, IsHeardInTheRealMenuUntilItIsSwitchedOffForGood) {
    TestEngine engine({.firstScene = "InitScene"});
    const auto reachesMusic = [&] { return engine.RunUntil([] { return !Track().empty(); }); };
    ASSERT_TRUE(reachesMusic());
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
    EXPECT_GT(Listen(engine, 2).Level(), 0.005f);

    // The switch silences the music without stopping it: after the restart a track is still listed
    // as playing, yet the level stays under 1e-4, against more than 0.005 before.
    AudioController::EnableMusic(false);
    engine.Restart();
    ASSERT_TRUE(reachesMusic());
    EXPECT_LT(Listen(engine, 2).Level(), 1e-4f);
}

TEST(GameMusic, AFreeRidePlaysItsTracksInTurn) {
    TestEngine engine({.firstScene = "InitScene"});
    ASSERT_TRUE(engine.RunUntil([] { return !Track().empty(); }));
    SceneLoaderBase::SwitchViaEmpty("ShortSandBox");
    ASSERT_TRUE(engine.RunUntil(
        [] { return SceneLoaderBase::GetCurrentSceneName() == "ShortSandBox" && !SceneLoaderBase::IsLoadingLevel(); }));
    engine.Run(1);
    for (int change = 0; change < 2; ++change) {
        const std::string before = Track();
        ASSERT_NE(before, "");
        EXPECT_GT(Listen(engine, 1).Level(), 0.005f);
        // Half a second past the end of the track, so that the check falls within the next one and
        // not on the change itself.
        engine.Run(Container(StreamGroup::MUSIC).GetAllPlaying().front().TimeLeft() + 0.5f);
        EXPECT_NE(Track(), before);
    }
}

class AudioComponents : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Reaches("MainMenu")); }

    // Takes one or more YAML objects separated by commas, as they land inside the children list.
    void SpawnOnCanvas(std::string_view control) {
        TestEngine::Spawn(fmt::format("{{template: ui/kit/canvas, children: [{}]}}", control));
        engine.Run(1);
    }

    SmallGame game;
    TestEngine& engine = game.engine;
};

TEST_F(AudioComponents, OneMusicControllerLivesAndStartsATrackInEachScene) {
    TestEngine::Spawn("{MusicController: {_musicClips: [Sounds/NonLanguage/Music/hollow_ride]}}");
    const auto second = TestEngine::Spawn("{MusicController: {}}");
    engine.Frames();
    EXPECT_FALSE(second);
    // A value no track has, so that the check for silence also fails if the event is not raised at
    // all.
    std::string inTheDark = "never dark";
    SceneLoaderBase::OnScreenObscured().Add([&] { inTheDark = Track(); });
    for (const char* scene : {"Shop", "Level_1"}) {
        SceneLoaderBase::SwitchViaEmpty(scene);
        ASSERT_TRUE(game.Reaches(scene));
        EXPECT_EQ(inTheDark, "");
        EXPECT_EQ(Track(), "hollow_ride");
    }
}

TEST_F(AudioComponents, APlaylistAlternatesAndCopesWithOneTrackOrNone) {
    TestEngine::Spawn("{MusicController: {}}");
    engine.Frames();
    SceneLoaderBase::SwitchToScene("Shop");
    ASSERT_TRUE(game.Reaches("Shop"));
    EXPECT_EQ(Track(), "");

    // Both clips last 0.6 seconds.
    for (const std::string second : {"pickup", "coin"}) {
        const auto launcher = TestEngine::Spawn(
            "{SceneMusicLauncher: {musicClips: [Sounds/NonLanguage/coin, Sounds/NonLanguage/" + second + "]}}");
        // Starting at 0.3 s and stepping by 0.6 s puts each sample in the middle of a clip: 0.3,
        // 0.9, 1.5 and so on. With two different clips the name changes at each step; with coin
        // listed twice it stays the same.
        engine.Run(0.3f);
        for (int change = 0; change < 5; ++change) {
            const std::string before = Track();
            engine.Run(0.6f);
            EXPECT_NE(Track(), "");
            EXPECT_EQ(Track() == before, second == "coin");
        }
        DestroyNow(launcher);
    }
}

TEST_F(AudioComponents, AKitButtonOrSliderClicksDuringAPauseAndBuzzesWhileAllowed) {
    SpawnOnCanvas(
        "{name: Ok, template: ui/kit/button}, {name: Level, template: ui/kit/slider, Rect: {offset: [0, -200]}}");
    AudioController::Pause(true);
    for (const char* control : {"Ok", "Level"}) {
        Tap(engine, control);
        EXPECT_GT(Record(engine, 0.05f).Level(), 1e-3f) << control;
        engine.Run(0.3f);
    }

    engine.Run(0.2f);
    Vibration::Vibrate(100);
    EXPECT_GT(Gamepad::RumbleStrength(), 0);
    Vibration::Cancel();
    Vibration::SetEnabled(false, true);
    engine.Restart();
    Vibration::Vibrate(100);
    EXPECT_EQ(Gamepad::RumbleStrength(), 0);
}

TEST_F(AudioComponents, TogglesShowAndSwitchWhatIsOff) {
    const std::pair<const char*, bool (*)()> cases[] = {
        {"Vibro", [] { return !Vibration::IsEnabled(); }},
        {"FX", [] { return Container(StreamGroup::FX).IsMuted(); }},
        {"Music", [] { return Container(StreamGroup::MUSIC).IsMuted(); }},
        {"Voice", [] { return Container(StreamGroup::VOICE).IsMuted(); }},
        {"Sounds", &AudioController::IsMuted},
    };
    for (const auto& [type, isOff] : cases) {
        SCOPED_TRACE(type);
        const auto toggleYaml =
            fmt::format("{{name: Switch, template: ui/kit/toggle, AudioToggle: {{ToggleType: {}}}}}", type);
        SpawnOnCanvas(toggleYaml);
        // Settings are not put back between cases. Sounds comes last and still starts as not off,
        // so muting the three groups one by one does not count as muting everything.
        EXPECT_FALSE(isOff());
        Tap(engine, "Switch");
        EXPECT_TRUE(isOff());
        DestroyNow(FindObject("Switch"));
        // The tapped toggle is gone, so a fresh one has to read the state for itself. On means
        // that the thing is off.
        SpawnOnCanvas(toggleYaml);
        EXPECT_TRUE(TestEngine::Find<Toggle>("Switch")->IsOn());
        DestroyNow(FindObject("Switch"));
    }
}

TEST_F(AudioComponents, SlidersSetTheMasterAndTheMusicVolume) {
    // Set before the sliders exist, so that Tune has to pick up the current volume.
    AudioController::SetMusicVolume(0.4f);
    SpawnOnCanvas(
        "{AudioSettingsManager: {soundsVolume: All, musicVolume: Tune}, VolumeSettings: {Slider: All}, "
        "children: [{name: All, template: ui/kit/slider}, {name: Tune, template: ui/kit/slider}]}");
    EXPECT_EQ(Preferences::GetFloat("GameVolume"), 1);
    EXPECT_EQ(TestEngine::Find<Slider>("Tune")->Value(), 0.4f);
    TestEngine::Find<Slider>("All")->SetValue(0.25f);
    TestEngine::Find<Slider>("Tune")->SetValue(0.75f);
    EXPECT_EQ(AudioController::GetVolume(), 0.25f);
    EXPECT_EQ(Preferences::GetFloat("GameVolume"), 0.25f);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.75f);
}

}  // namespace
}  // namespace dentwell::Zelq
