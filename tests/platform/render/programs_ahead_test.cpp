#include "platform/render/gpu/programs_ahead.h"

#include <chrono>
#include <cstdlib>

#include "platform/scene/scene_manager.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using namespace std::chrono_literals;

/// Follows the scene while it waits for the thread, as the pictures would; a first compile of a whole list takes
/// seconds.
bool Finishes(ProgramsAhead& ahead, std::string_view scene) {
    const auto giveUp = std::chrono::steady_clock::now() + 240s;
    for (ahead.Follow(scene); !ahead.IsDone(); ahead.Follow(scene)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::ptrdiff_t FilesIn(const std::filesystem::path& folder) {
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder),
                                 [](const auto& entry) { return entry.is_regular_file(); });
}

/// The driver writes its programs to disk on a thread of its own, which a loaded machine can keep waiting, so the
/// count is taken once it has stood still for three seconds.
std::ptrdiff_t SettledFilesIn(const std::filesystem::path& folder) {
    std::ptrdiff_t count = FilesIn(folder);
    for (int still = 0, polls = 0; still < 30 && polls < 600; ++polls) {
        std::this_thread::sleep_for(100ms);
        const std::ptrdiff_t now = FilesIn(folder);
        still = now == count ? still + 1 : 0;
        count = now;
    }
    return count;
}

class ProgramsAheadTest : public testing::Test {
protected:
    TestEngine engine{{.display = Display::OffScreen, .screenSize = {128, 128}}};
};

// Every program of the list for the quality levels at both ends compiles and draws on the thread, which goes on to
// another level's list as soon as the player picks it.
TEST_F(ProgramsAheadTest, CompilesTheListOfEachQualityLevelPicked) {
    ProgramsAhead ahead(0ms);
    for (const int level : {Quality::Count() - 2, 0}) {
        Quality::SetLevel(level);
        ASSERT_TRUE(Finishes(ahead, "MainMenu")) << "quality level " << level;
    }
    EXPECT_EQ(ahead.Failures(), 0);
}

// Nothing is compiled outside the scenes of the list, nor before the player has stayed in one a while. Leaving the
// menu while a program is being compiled stops the thread after the speck in hand, and the program is done again
// once the player is back; leaving the game ends the thread cleanly.
TEST_F(ProgramsAheadTest, WaitsForThePlayerToStayAndStopsWhenLeftMidway) {
    {
        ProgramsAhead ahead(0ms);
        ahead.Follow("ShortSandBox");
        EXPECT_TRUE(ahead.IsDone());
    }
    {
        ProgramsAhead ahead(1h);
        ahead.Follow("MainMenu");
        EXPECT_TRUE(ahead.IsDone());
    }
    {
        ProgramsAhead ahead(0ms);
        ahead.Follow("MainMenu");
        std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(Finishes(ahead, "ShortSandBox")) << "the program in hand is left, and no other begun";
        EXPECT_TRUE(Finishes(ahead, "MainMenu")) << "back in the menu, the list is done to its end";
        EXPECT_EQ(ahead.Failures(), 0);
    }
    ProgramsAhead ahead(0ms);
    ahead.Follow("MainMenu");
    std::this_thread::sleep_for(5ms);
    // The destructor joins the thread in the middle of the list.
}

// On a first launch, with nothing on disk, the thread compiles each program with the state and in every layout of
// corners that a level's meshes draw it with, so the level's first pictures find nearly all of them there. When the
// thread laid out its corners otherwise than the meshes, the stunt park's first pictures compiled some forty afresh.
TEST(ProgramsAheadOnDisk, ALevelsFirstPicturesFindTheirProgramsThere) {
    const Files::TemporaryFolder cache;
    ASSERT_EQ(setenv("MESA_SHADER_CACHE_DIR", cache.Path().c_str(), 1), 0);
    TestEngine engine{{.firstScene = "InitScene", .display = Display::OffScreen, .screenSize = {320, 180}}};
    Quality::SetLevel(Quality::Count() - 2);
    {
        ProgramsAhead ahead(0ms);
        ASSERT_TRUE(Finishes(ahead, "MainMenu"));
    }
    // The driver reads the folder when its first context opens, which another test in this process may have done.
    if (FilesIn(cache.Path()) == 0) GTEST_SKIP() << "the driver keeps its programs elsewhere";
    ASSERT_TRUE(engine.RunUntil([] { return SceneManager::ActiveScene().Name() == "MainMenu"; }));
    engine.Frames(2);
    const std::ptrdiff_t beforeTheLevel = SettledFilesIn(cache.Path());

    SceneManager::LoadScene("ShortSandBox");
    engine.Frames(3);
    EXPECT_LE(SettledFilesIn(cache.Path()) - beforeTheLevel, 8) << "entries added to the cache by the level";
}

}  // namespace
}  // namespace dentwell
