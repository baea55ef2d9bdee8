/*
 * Plays the first wipe out course with its gates, limited tries and clock, through losses,
 * restarts and wins. Passing a gate stores a checkpoint in the save. After a loss the scene is
 * loaded again, and the car comes back above that gate with the time it had there. The fixture
 * notes where the car was as the scene began, and later checks compare against that, so every way
 * into the course goes through the same arrival step. The last test measures the damage of a flame
 * on this course.
 */
#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "gameplay/level/finish_trigger.h"
#include "gameplay/level/timer.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "player/car/car_model.h"
#include "save/save_manager.h"
#include "support/game_in_menu.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/driving/car_controller.h"
#include "vehicle/health/car_health.h"

namespace dentwell {
namespace {

namespace Loader = Zelq::SceneLoaderBase;

constexpr const char* kCourse = "WipeOutLevel1";
constexpr float kCourseTime = 90;  // seconds on its clock

class WipeOut : public GameInMenu {
protected:
    /// Into the course, or back into it by the lose panel's button, until the car may drive.
    void Begin() {
        Loader::SwitchToScene(kCourse);
        Reenter();
    }
    // Both positions are taken before the wait for the controls, because the car drops and settles
    // meanwhile. The wait ends when the controls are active, as inactive objects are not searched.
    void Reenter() {
        Arrive(kCourse);
        start = FindObject("CarModel")->transform().Position();
        arrival = Car().transform().Position();
        ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(FindObject("Controls")); }));
    }
    // The course is already the active scene, so the start of the loading is awaited first.
    // Otherwise the arrival could be read from the scene being left.
    void Restart(std::string_view button = "Restart") {
        Tap(engine, button);
        ASSERT_TRUE(engine.RunUntil([] { return Loader::IsLoadingLevel(); }));
        Reenter();
    }

    static Timer& Clock() { return *FindObjectOfType<Timer>(); }
    // The record is optional in the save, so this must not be used once a test has removed it.
    static CheckpointData& Record() { return *Save().CheckpointData; }
    static Vec3 GatePosition(std::string_view gate) {
        return FindObject(gate, Inactive::Include)->transform().Position();
    }

    // Clearing the speed keeps the car from carrying its earlier motion on from the new place.
    void MoveCar(Vec3 position) {
        Car().RB()->SetPosition(position);
        Car().RB()->SetVelocity({});
        engine.Frames(3);
    }
    void Pass(std::string_view gate) { MoveCar(GatePosition(gate) + Vec3(0, 1, 0)); }
    void Cross() { MoveCar(FindObjectOfType<FinishTrigger>()->transform().TransformPoint({0, 0.1f, -15})); }
    // Waits until the lose panel shows, so it suits only wrecks that count as a loss.
    void Wreck() {
        Car().EngineDamageableObject->Kill();
        ASSERT_TRUE(engine.RunUntil([] { return Shows("LosePanel"); }, 4));
    }
    void TimeOut() {
        Clock().AddTime(-1000);
        engine.Frames(2);
        ASSERT_TRUE(Shows("LosePanel"));
    }
    static void ExpectRecord(int index, int livesUsed, float spent) {
        EXPECT_EQ(Record().CurrentCheckpointIndex, index);
        EXPECT_EQ(Record().LivesUsed, livesUsed);
        EXPECT_NEAR(Record().TimeSpentBeforeCheckpoint, spent, 0.05f);
    }
    // The car is put two above the gate and then settles, hence the tight limit for the arrival
    // and the wider one for now. A gate passed at 20 seconds leaves 70 of the 90 on the clock.
    void ExpectResumedAt(std::string_view gate, float spent) const {
        EXPECT_LT(Distance(arrival, GatePosition(gate) + Vec3(0, 2, 0)), 0.1f) << gate;
        const Vec3 car = Car().transform().Position();
        EXPECT_LT(Distance(car, arrival), 2.5f) << "it stands where it was dropped";
        EXPECT_NEAR(Clock().TimeSpent(), spent, 0.3f);
        EXPECT_NEAR(Clock().TimeLeft(), kCourseTime - spent, 0.3f);
    }
    void ExpectAtTheStart() const {
        EXPECT_LT(Distance(Car().transform().Position(), start), 1);
        EXPECT_LT(Clock().TimeSpent(), 0.1f);
    }

    Vec3 start;    // where the course begins
    Vec3 arrival;  // where the car was as the scene began
};

TEST_F(WipeOut, ALossBeforeAnyGateStartsOver) {
    Begin();
    Wreck();
    EXPECT_TRUE(ShowsText("RESTART"));
    EXPECT_FALSE(ShowsText("Tries left") || ShowsText("No tries left"));
    EXPECT_FALSE(Shows("ContinueForAd"));
    Restart();
    ExpectAtTheStart();
    EXPECT_EQ(Record().CurrentCheckpointIndex, CheckpointData::kNoCheckpoint);
}

TEST_F(WipeOut, AGateSavesTheRunOnceAndThreeContinuesResumeAboveIt) {
    Begin();
    Clock().SetTimeSpent(20);
    Pass("Gate1");
    ExpectRecord(1, 0, 20);
    EXPECT_TRUE(engine.Logged("CheckPoint entered TimeSpentBeforeCheckpoint = 20"));
    EXPECT_FALSE(Shows("Gate1/Arch"));
    EXPECT_TRUE(ShowsText("Check point"));
    // A later time on the clock shows whether the second pass overwrites the saved 20.
    Clock().SetTimeSpent(30);
    Pass("Gate1");
    EXPECT_NEAR(Record().TimeSpentBeforeCheckpoint, 20, 0.05f) << "a gate fires once a run";

    for (const int left : {3, 2, 1}) {
        SCOPED_TRACE(left);
        Wreck();
        EXPECT_TRUE(ShowsText(fmt::format("Tries left - {}", left)));
        EXPECT_TRUE(ShowsText("CONTINUE"));
        EXPECT_FALSE(Shows("ContinueForAd"));
        Restart();
        ExpectResumedAt("Gate1", 20);
        EXPECT_FALSE(Shows("Gate1/Arch"));
        // Each continue uses one try: 3, 2 and 1 left before it become 1, 2 and 3 used after it.
        ExpectRecord(1, 4 - left, 20);
    }
    Clock().SetTimeSpent(40);
    Pass("Gate2");
    // The new gate moves the index and the time but gives no tries back.
    ExpectRecord(2, 3, 40);

    Wreck();
    EXPECT_TRUE(ShowsText("No tries left"));
    EXPECT_TRUE(ShowsText("RESTART"));
    EXPECT_TRUE(CanTap("ContinueForAd"));
    Restart();
    ExpectAtTheStart();
    // Starting over with no tries left also wipes the record, so the next run begins with all its
    // tries.
    ExpectRecord(CheckpointData::kNoCheckpoint, 0, 0);
}

TEST_F(WipeOut, AWatchedVideoResumesAtTheGateAsOftenAsItIsWatched) {
    Begin();
    Pass("Gate0");
    const float spent = Record().TimeSpentBeforeCheckpoint;
    // Marks all three tries as used without playing through them, so that the video is offered at
    // the first wreck.
    Record().LivesUsed = 3;
    for (int video = 0; video < 2; ++video) {
        SCOPED_TRACE(video);
        Wreck();
        ASSERT_TRUE(CanTap("ContinueForAd"));
        Restart("ContinueForAd");
        ExpectResumedAt("Gate0", spent);
        // A continue by video leaves the count at 3, so the offer comes again after the next
        // wreck.
        ExpectRecord(0, 3, spent);
    }
}

TEST_F(WipeOut, AFirstWinUnlocksTheNextCourseAndClearsTheGate) {
    // With one course unlocked the win opens the second. With four unlocked nothing changes and no
    // new level is announced.
    for (const auto& [unlockedBefore, unlocks] : {std::pair(1, true), std::pair(4, false)}) {
        SCOPED_TRACE(unlockedBefore);
        // The progress is kept in the preferences as well as in the save, so both are set to the
        // same number.
        Preferences::SetInt("WipeOutLevels", unlockedBefore);
        Save().WipeOutProgress = {SkillLevelType::WipeOut, unlockedBefore};
        Begin();
        Pass("Gate0");
        Cross();
        EXPECT_TRUE(engine.RunUntil([] { return Shows("WinPanel"); }, 6));
        ExpectRecord(CheckpointData::kNoCheckpoint, 0, 0);
        EXPECT_EQ(Preferences::GetInt("WipeOutLevels"), unlocks ? 2 : unlockedBefore);
        EXPECT_EQ(Save().WipeOutProgress.UnlockedLevelIndex, unlocks ? 2 : unlockedBefore);
        EXPECT_EQ(Save().WipeOutProgress.NewLevelUnlocked, unlocks);
        EXPECT_TRUE(ShowsText("LVL 1"));
    }
}

TEST_F(WipeOut, OnceTheRunIsOverNothingMovesTheSavedGate) {
    Begin();
    Cross();
    // The part is destroyed directly because the helper would wait for a lose panel that must not
    // come here.
    Car().EngineDamageableObject->Kill();
    engine.Run(3);
    EXPECT_FALSE(Shows("LosePanel")) << "a wreck after the finish";
    EXPECT_TRUE(Shows("WinPanel"));

    Begin();
    Clock().SetTimeSpent(10);
    Pass("Gate0");
    TimeOut();
    Pass("Gate1");
    Cross();
    // The gate and the finish passed after the time ran out change nothing. No try is used yet
    // either: the loss alone does not count, only continuing does.
    ExpectRecord(0, 0, 10);
    EXPECT_FALSE(Shows("WinPanel"));
    EXPECT_TRUE(ShowsText("CONTINUE"));
}

TEST_F(WipeOut, AnOlderSaveWithoutTheRecordFindsNoGate) {
    // Removed before the course starts, as the whole run has to manage without it.
    Save().CheckpointData.reset();
    Begin();
    Pass("Gate0");
    // Passing a gate must not create the missing record.
    EXPECT_FALSE(Save().CheckpointData.has_value());
    Wreck();
    EXPECT_FALSE(ShowsText("Tries left"));
    EXPECT_TRUE(ShowsText("RESTART"));
    Restart();
    ExpectAtTheStart();
}

TEST_F(WipeOut, AFlameBurnsEachPartOnceAtEntryAndEveryFifthOfASecondUntilTheCarLeaves) {
    Begin();
    const Vec3 grate = FindObject("Flamethrower")->transform().Position();
    // A reference, so each later reading gives the present health without looking the part up
    // again.
    float& engineHealth = Car().EngineDamageableObject->Health;
    const float before = engineHealth;
    MoveCar(grate + Vec3(0, 0.4f, 0));
    const float atEntry = engineHealth;
    EXPECT_NEAR(before - atEntry, 1, 0.01f);
    engine.Run(1);
    // One at entry and five more in a second at every fifth of it make 6. The margin allows for
    // one burn more or less at the edges of that second.
    EXPECT_NEAR(before - engineHealth, 6, 1.01f);
    MoveCar(grate + Vec3(0, 0.4f, 12));
    const float outside = engineHealth;
    engine.Run(1);
    EXPECT_EQ(engineHealth, outside);
}

}  // namespace
}  // namespace dentwell
