/*
 * Exercises the store of the player's progress on real files: loading, mending, saving on a
 * separate writer thread and coping with failed writes. Tests change public members of the store,
 * call Save and then read the file back; waiting for the writer must come before any look at the
 * disk. Restart stands for quitting and starting again, after which the store has to be woken
 * anew. Faults that would harm the test process itself, such as limits, a changed user or a sudden
 * kill, are met in a forked child.
 */
#include "save/save_manager.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "framework/service_ui/service_message.h"
#include "platform/scene/scene_manager.h"
#include "save/file/save_file.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

using testing::ElementsAre;
using Zelq::Scenes;
namespace fs = std::filesystem;

// The store belongs to the spawned object, so the reference is of no use after a Restart, and
// tests then call this again.
SaveManager& WakeStore() { return *TestEngine::Spawn("SaveManager: {}")->GetComponent<SaveManager>(); }
PlayerData_Storage OnDisk() {
    // Save hands the writing to another thread, so without this wait the file read could be the
    // one before. A missing file makes value() throw.
    SaveManager::instance()->FinishWriting();
    return DecodeSave(Files::Read(SaveManager::File()).value());
}

/// Runs the code in a copy of this process, which ends with it. The save must have finished writing: the copy has none
/// of the threads.
pid_t InChild(const std::function<void()>& code) {
    // fork returns 0 in the copy alone, so the parent leaves with the child's id. The copy ends
    // through _exit, which skips destructors and the test framework's own ending.
    const pid_t child = fork();
    if (child != 0) return child;
    code();
    _exit(0);
}

// Returns the raw status: 0 means the child ended by itself with code 0, while a failed check or a
// kill gives another value. Waiting also clears the ended child from the process table.
int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(SaveManager, KeepsProgressAcrossRunsAndMendsTheCurrentCar) {
    TestEngine engine;
    SaveManager& first = WakeStore();
    EXPECT_EQ(first.targetFPS, 60);
    // "van" comes twice here and "bus" again in the next call, yet three cars remain after the
    // restart: known names are not added again, and BuyCar adds none for an unknown one.
    first.UpdateCarsData(std::vector<std::string>{"van", "bus", "van"});
    first.UpdateCarsData(std::vector<std::string>{"bus", "kart"});
    first.BuyCar("bus");
    first.BuyCar("unknown");
    // No car has this name, so the next start must choose one that exists. It takes "van", the
    // first in the list, although "bus" is the one bought.
    first.uniqIDCurrentCar = "sold";
    first.DeadEndRunProgress.NewLevelUnlocked = true;
    EXPECT_FALSE(first.IsEventPassTierClaimed(ThematicEventType::Halloween2025, 0));
    first.ClaimEventPassTier(ThematicEventType::Halloween2025);
    // Claiming for None must leave no entry behind: a single event is found after the restart.
    first.ClaimEventPassTier(ThematicEventType::None);
    EXPECT_FALSE(fs::exists(SaveManager::File()));
    first.Save();

    engine.Restart();
    SaveManager& save = WakeStore();
    EXPECT_EQ(save.cars.size(), 3);
    EXPECT_EQ(save.uniqIDCurrentCar, "van");
    EXPECT_TRUE(save.CheckCarBought("bus"));
    EXPECT_FALSE(save.CheckCarBought("van"));
    EXPECT_TRUE(save.CheckNewSkillLevelUnlocked(SkillLevelType::DeadEndRun));
    EXPECT_TRUE(save.WasSkillRewardPanelShown(SkillLevelType::DriftLevels));
    EXPECT_TRUE(save.IsEventPassTierClaimed(ThematicEventType::Halloween2025, 0));
    EXPECT_EQ(save.ThematicEventsData.Events.size(), 1);
    EXPECT_EQ(save.GetUnlockedSkillLevelsCount(SkillLevelType::WipeOut), 1);
    EXPECT_EQ(save.GetUnlockedSkillLevelsCount(SkillLevelType::DriftPointsProgress), 0);
}

TEST(SaveManager, OnlyTheMainMenuResetsTheCheckpointAndASecondStoreWritesNothing) {
    TestEngine engine;
    SaveManager& save = WakeStore();
    save.money = 70;
    save.CheckpointData = {3, 1, 20};
    SceneManager::SetActiveScene(SceneManager::CreateScene("WipeOutLevel1"));
    EXPECT_EQ(save.CheckpointData->CurrentCheckpointIndex, 3);
    // A second store while the first lives must not reach the file: the disk shows 70 below, not
    // 1.
    WakeStore().money = 1;
    // Entering the menu both resets the checkpoint and saves, as no Save is called here before the
    // file is read.
    SceneManager::SetActiveScene(SceneManager::CreateScene("MainMenu"));
    EXPECT_EQ(OnDisk().CheckpointData, (CheckpointData{-1, 0, 0}));
    EXPECT_EQ(OnDisk().money, 70);
}

TEST(SaveManager, KeepsTheFiveBestTimesOfEachRace) {
    TestEngine engine;
    SaveManager& save = WakeStore();
    // Each row gives a time and the place it should take. 59.995 lands behind 60 because a gap of
    // 0.005 counts as a tie and the earlier time keeps its place. 64.005 finds five times already
    // there and gets none; 50 goes first and pushes 64 out.
    const std::pair<float, std::optional<int>> rows[] = {{60, 0}, {59.995f, 1},  {64, 2}, {62, 2},
                                                         {63, 3}, {64.005f, {}}, {50, 0}};
    for (const auto& [time, row] : rows) EXPECT_EQ(save.TryAddRaceRecord(Scenes::City_1, "ring", time), row) << time;
    EXPECT_THAT(OnDisk().RaceRecords[0].TimeList, ElementsAre(50, 60, 59.995f, 62, 63));
    EXPECT_EQ(save.GetBestRaceTime(Scenes::City_1, "ring"), 50);
    EXPECT_EQ(save.GetBestRaceTime(Scenes::Arena, "ring"), std::nullopt);
}

TEST(SaveManager, TheOldVideoButtonPaysOnlyForCoins) {
    TestEngine engine;
    WakeStore();
    TestEngine::Spawn(R"(
template: ui/kit/canvas
MoneyAdd: {}
children:
  - {Text: {}, MoneyCounter: {}}
  - {name: Watch, Image: {}, Button: {onClick: [{call: ^.VideoAdMoney, value: gem}, {call: ^.VideoAdMoney, value: coin}]}})");
    // One tap runs both calls, so the 5000 is their sum: the gem call must add nothing.
    Tap(engine, "Watch");
    engine.Run(0.1f);
    EXPECT_TRUE(ShowsText("5000 promo"));
    EXPECT_EQ(OnDisk().money, 5000);
}

TEST(SaveManager, SetsADamagedFileAsideAndStartsAnew) {
    TestEngine engine({}, {{"playerInfo.dat", "precious but broken"}});
    SaveManager& save = WakeStore();
    EXPECT_EQ(engine.TakeErrors().size(), 1);
    save.money = 5;
    save.Save();
    EXPECT_EQ(OnDisk().money, 5);
    // The new name of the damaged file is left open; what counts is that some file in the folder
    // still has its exact content.
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(engine.DataFolder()), [](const auto& file) {
        return file.is_regular_file() && Files::Read(file) == "precious but broken";
    }));
}

TEST(SaveManager, AFullDiskOrAReadOnlyFolderLeavesTheLastGoodSave) {
    TestEngine engine;
    SaveManager& save = WakeStore();
    save.money = 1;
    save.Save();
    save.FinishWriting();
    // Writing past 100 bytes now fails. The signal has to be ignored first, since by default it
    // would end the process before the failed write could be reported.
    const auto fillDisk = [] {
        constexpr rlimit kAFewBytes{100, 100};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kAFewBytes);
    };
    const auto lockFolder = [&] {
        constexpr uid_t kNobody = 65534;
        fs::permissions(engine.DataFolder(), fs::perms(0555));
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);  // permissions do not bind the superuser
    };
    for (const std::function<void()>& obstruct : {std::function(fillDisk), std::function(lockFolder)}) {
        // A lowered hard limit or a given-up user id cannot be taken back, so each obstacle is set
        // in a child. The folder's permissions do outlast the child, and the parent restores them
        // before the next round.
        const pid_t child = InChild([&] {
            obstruct();
            save.money = 2;
            save.Save();
            save.FinishWriting();
            if (engine.TakeErrors().size() != 1) _exit(1);
        });
        EXPECT_EQ(WaitFor(child), 0);
        fs::permissions(engine.DataFolder(), fs::perms::owner_all);
        EXPECT_EQ(OnDisk().money, 1);
    }
}

TEST(SaveManager, TellsOnceOnScreenThatProgressIsNotKeptUntilASaveIsWrittenAgain) {
    TestEngine engine;
    SaveManager& save = WakeStore();
    save.money = 1;
    save.Save();
    save.FinishWriting();
    const fs::path blocker = SaveManager::File().string() + ".tmp";
    // Each failure must log one error, whether or not the notice appears on the screen.
    const auto failOnce = [&](int money) {
        save.money = money;
        save.Save();
        save.FinishWriting();
        engine.Run(0.1f);
        EXPECT_EQ(engine.TakeErrors().size(), 1);
    };
    constexpr std::string_view kNotice = "Progress is not being saved";

    fs::create_directory(blocker);  // where the new file must be written first
    failOnce(2);
    EXPECT_TRUE(ShowsText(kNotice));
    Zelq::ServiceMessage::Hide();
    engine.Run(0.1f);
    // The failure repeats with no good save in between, so the player, who has closed the notice,
    // is not told again. The save that succeeds with 4 makes the next failure worth telling.
    failOnce(3);
    EXPECT_FALSE(ShowsText(kNotice));
    EXPECT_EQ(OnDisk().money, 1);

    fs::remove(blocker);
    save.money = 4;
    save.Save();
    EXPECT_EQ(OnDisk().money, 4);
    EXPECT_TRUE(engine.TakeErrors().empty());

    // Without waiting, the failure is told in a frame once the writer's thread has met it.
    fs::create_directory(blocker);
    save.money = 5;
    save.Save();
    // FinishWriting is left out on purpose here, so the test looks again every 5 ms and gives up
    // after about 2 s of real time.
    for (int round = 0; round < 400 && !ShowsText(kNotice); ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.Run(0.05f);
    }
    EXPECT_TRUE(ShowsText(kNotice));
    EXPECT_EQ(engine.TakeErrors().size(), 1);
    fs::remove(blocker);  // for the try on quitting
}

TEST(SaveManager, QuittingTriesOnceMoreToWriteWhatAFailedSaveHeld) {
    TestEngine engine;
    // A pointer, because Restart replaces the store; failToSave captures it by reference and so
    // works on the new one after it is set again.
    SaveManager* save = &WakeStore();
    save->money = 1;
    save->Save();
    save->FinishWriting();
    const fs::path blocker = SaveManager::File().string() + ".tmp";
    const auto failToSave = [&](int money) {
        fs::create_directory(blocker);  // where the new file must be written first
        save->money = money;
        save->Save();
        save->FinishWriting();
        EXPECT_EQ(engine.TakeErrors().size(), 1);
    };

    // The player made room before quitting.
    failToSave(2);
    fs::remove(blocker);
    engine.Restart();
    save = &WakeStore();
    EXPECT_EQ(save->money, 2);

    // Still no room: the last good file stays, and the one more try is logged.
    failToSave(3);
    engine.Restart();
    EXPECT_EQ(engine.TakeErrors().size(), 1);
    fs::remove(blocker);
    EXPECT_EQ(WakeStore().money, 2);
}

TEST(SaveManager, BeingKilledWhileSavingLeavesAWholeSave) {
    TestEngine engine;
    SaveManager& save = WakeStore();
    save.cars.resize(50);
    save.Save();
    save.FinishWriting();
    for (int round = 0; round < 60; ++round) {
        const pid_t child = InChild([&] {
            // Both numbers are set to the same value before every save, so a file that mixed two
            // saves could show two different ones. The loop has no end, and the child stops when
            // it is killed.
            for (;; save.Save()) save.money = save.cars.back().InstalledRimIndex += 1;
        });
        // The pause is in microseconds, up to 20 ms, so that the kill falls at a different point
        // of the writing in each round.
        usleep(Random().Range(0, 20'000));
        kill(child, SIGKILL);
        WaitFor(child);
        const PlayerData_Storage data = OnDisk();
        ASSERT_EQ(data.money, data.cars.at(49).InstalledRimIndex);
    }
}

}  // namespace
}  // namespace dentwell
