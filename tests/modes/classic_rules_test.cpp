/*
 * Checks when the older modes declare a win or a loss and when a finished level raises the stored
 * count of levels. Visitor carries a tagged body into a trigger and out again, and the outcome is
 * read from which panels and objects can still be found. The unlock test instead writes a small
 * project to a temporary folder and starts an engine on it for each case.
 */
#include "modes/events/classic/legacy_unlock.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/games_project.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

/// A small body with a tag, put inside a trigger at `x` and out again.
class Visitor {
public:
    // Keeps a reference to the engine, so the engine must be declared before the visitor and
    // outlive it.
    Visitor(TestEngine& run, std::string_view tag) : engine(run) {
        body = TestEngine::Spawn(fmt::format("{{tag: {}, position: [0, 50, 0], SphereCollider: {{radius: 0.3}}, "
                                             "Rigidbody: {{useGravity: false}}}}",
                                             tag))
                   ->GetComponent<Rigidbody>();
    }

    void Visit(float x) {
        body->SetPosition({x, 0, 0});
        engine.Frames(3);
        // The resting place is far above the triggers, and with gravity off the body remains there
        // between visits.
        body->SetPosition({0, 50, 0});
        engine.Frames(3);
    }

private:
    TestEngine& engine;
    Ref<Rigidbody> body;
};

// FindObject passes over inactive objects here, so finding Win or Lose means that the panel is
// showing, and losing Hud means that it was switched off.
constexpr std::string_view kPanels = "{name: Win, active: false}, {name: Lose, active: false}, {name: Hud}";

TEST(DeadZone, WinsOnTheLastEnemyInAndLosesWhenThePlayerIsFirst) {
    for (const bool playerFirst : {false, true}) {
        // A new engine for each case, so the panels and the count of enemies start afresh.
        TestEngine engine;
        TestEngine::Spawn(
            fmt::format("{{children: [{}, {{name: Pit, BoxCollider: {{size: 4, isTrigger: true}}, "
                        "DeadZone: {{WinPanel: Win, LosePanel: Lose, HUD_Panel: Hud, CounterEnemyDeath: 3}}}}]}}",
                        kPanels));
        Visitor player(engine, "Player");
        Visitor enemy(engine, "Enemy");
        // The player goes in before the enemies, so the three that follow would complete the count
        // if the loss had not settled the matter.
        if (playerFirst) player.Visit(0);
        for (int i = 0; i < 3; ++i) {
            // Checked before each visit: with CounterEnemyDeath at 3, neither the first nor the
            // second enemy may bring the win.
            EXPECT_FALSE(FindObject("Win"));
            enemy.Visit(0);
        }
        EXPECT_EQ(static_cast<bool>(FindObject("Win")), !playerFirst);
        EXPECT_EQ(static_cast<bool>(FindObject("Lose")), playerFirst);
        EXPECT_FALSE(FindObject("Hud"));
        EXPECT_FALSE(FindObject("Pit"));
    }
}

TEST(RoadTrigger, TwoTriggersWithOneLapEachFinishOnTheThirdPassThroughTheFirst) {
    TestEngine engine;
    // A starts active and B inactive, each with a CircleCounter of 1. Only A is given the Parking
    // object, which has to be gone at the finish.
    TestEngine::Spawn(fmt::format(
        "{{children: [{}, {{name: Parking}},"
        "{{name: A, position: [-10, 0, 0], BoxCollider: {{size: 4, isTrigger: true}},"
        "  RoadTrigger: {{otherTrigger: B, CircleCounter: 1, FinishPanel: Win, HUD: Hud, Parking: Parking}}}},"
        "{{name: B, active: false, position: [10, 0, 0], BoxCollider: {{size: 4, isTrigger: true}},"
        "  RoadTrigger: {{otherTrigger: A, CircleCounter: 1, FinishPanel: Win, HUD: Hud}}}}]}}",
        kPanels));
    Visitor player(engine, "Player");
    Visitor stranger(engine, "Enemy");
    // A body with another tag must not count as a pass, so A has to be there still.
    stranger.Visit(-10);
    EXPECT_TRUE(FindObject("A"));
    // Two full rounds, A then B, end without a win; the next pass through A is the fifth visit and
    // the third to A.
    for (int pass = 1; pass <= 2; ++pass) {
        player.Visit(-10);
        player.Visit(10);
        EXPECT_FALSE(FindObject("Win")) << pass;
    }
    player.Visit(-10);
    EXPECT_TRUE(FindObject("Win"));
    EXPECT_FALSE(FindObject("Hud"));
    EXPECT_FALSE(FindObject("Parking"));
}

TEST(LegacyUnlock, OnlyASkillTestsOwnSceneRaisesItsCount) {
    // Empty scenes under the game's names, each at its place in the build.
    const std::vector<std::string> scenes{"InitScene", "Level_1", "Level_2", "Level_3", "Level_4", "Crash"};
    const Files::TemporaryFolder content;
    // Written before an engine exists, because each engine below is given this folder when it is
    // built.
    Files::WriteAtomically(content.Path() / "project.yaml",
                           GamesProject().With("scenes", Node::List({scenes.begin(), scenes.end()})).ToJson());
    for (const std::string& scene : scenes)
        Files::WriteAtomically(content.Path() / "scenes" / (scene + ".yaml"), "objects: []");

    // The scene, the stored count before and the count expected after. Level_4 has index 4 in the
    // list, counted from 0, and raises a lower count to 5. A count of 7 is not lowered, and Crash
    // leaves 3 as it is. A negative number means that nothing is stored beforehand.
    const std::tuple<std::string_view, int, int> cases[] = {
        {"Level_4", 7, 7}, {"Level_4", 3, 5}, {"Level_4", -1, 5}, {"Crash", 3, 3}};
    for (const auto& [scene, before, after] : cases) {
        TestEngine engine({.extraContent = {content.Path()}});
        if (before >= 0) Preferences::SetInt("levels", before);
        SceneManager::LoadScene(scene);
        // Lets the load take effect, since the unlock depends on which scene is current.
        engine.Frames(2);
        UnLockLevel();
        EXPECT_EQ(Preferences::GetInt("levels"), after) << scene << " " << before;
    }
}

}  // namespace
}  // namespace dentwell
