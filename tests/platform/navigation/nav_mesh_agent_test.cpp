/*
 * Plans and walks paths over a navigation mesh built from colliders. The fixture lays out one yard
 * for every test, and Agent() puts a walker on its near side. Some tests give the agent a speed of
 * 0, so that only its planning is at work and its position changes only when the test moves it.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/physics/physics_scene.h"

namespace dentwell {
namespace {

/// A yard with a wall across its middle and a tower that nothing leads up to.
class Navigation : public PhysicsScene {
protected:
    Navigation() {
        MeshFloor(10, 10);
        TestEngine::Spawn(R"(
NavMeshSurface: {size: [100, 20, 100]}
children:
  - {name: Wall, BoxCollider: {size: [40, 6, 1]}}
  - {name: Tower, position: [35, 0, 35], BoxCollider: {size: [14, 8, 14]}}
  - {name: Gate, position: [-35, 0, 0], BoxCollider: {size: [10, 6, 1], isTrigger: true}}
  - {name: Crate, position: [-35, 1, 8], Rigidbody: {}, BoxCollider: {size: [6, 2, 2]}})");
    }

    static Ref<NavMeshAgent> Agent(float speed) {
        return TestEngine::Spawn(
                   fmt::format("{{position: [2, 0, -20], NavMeshAgent: {{speed: {}, baseOffset: 1}}}}", speed))
            ->GetComponent<NavMeshAgent>();
    }
};

TEST_F(Navigation, AnAgentWalksRoundAWallAndKeepsItsDistance) {
    const auto agent = Agent(10);
    ASSERT_TRUE(agent->SetDestination({2, 0, 20}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    // The way leads round the wall's end at x = 20, about 27 to get there and as much back,
    // against 40 straight through.
    EXPECT_NEAR(agent->RemainingDistance(), 57, 2);
    // Bounds take half sizes, so these match the 40 by 6 by 1 wall.
    const Bounds wall{{}, {20, 3, 0.5f}};
    for (int i = 0; i < 450; ++i, Steps()) {
        const Vec3 position = agent->transform().Position();
        ASSERT_GT(Distance(position, wall.ClosestPoint(position)), 0.8f);
    }
    EXPECT_LT(Distance(agent->transform().Position(), {2, 1, 20}), 0.25f);
}

TEST_F(Navigation, ACarriedAgentPlansAgainAndGoesStraightThroughTriggersAndLooseThings) {
    const auto agent = Agent(0);
    agent->SetDestination({-35, 0, 20});
    agent->transform().SetPosition({-35, 0, -20});
    Steps();
    // Two corners mean one straight line, past the gate at z = 0 and the crate at z = 8.
    ASSERT_EQ(agent->Path().corners.size(), 2u);
    EXPECT_LT(Distance(agent->Path().corners[0], {-35, 0, -20}), 0.25f);
    EXPECT_EQ(agent->transform().Position(), Vec3(-35, 0, -20));
}

TEST_F(Navigation, WhatCannotBeReachedGivesAPartialPathAndWhatIsOffTheMeshNone) {
    const auto agent = Agent(0);
    EXPECT_TRUE(agent->SetDestination({35, 4, 35}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    // The path ends on the ground near the tower, not on its top at y = 4.
    EXPECT_LT(agent->Path().corners.back().y, 0.5f);

    EXPECT_FALSE(agent->Warp({500, 0, 0}));
    EXPECT_TRUE(agent->Warp({10, 3, 10}));
    // Warp finds the mesh below the given point, and the base offset of 1 is added.
    EXPECT_NEAR(agent->transform().Position().y, 1, 0.25f);
    EXPECT_FALSE(agent->HasPath());

    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathInvalid);
}

}  // namespace
}  // namespace dentwell
