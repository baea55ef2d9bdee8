/*
 * Runs small scenes of components that write their callbacks to a journal, and compares that text
 * with the expected order of waking, starting, updating and destruction. The journal belongs to
 * the current run, so a new TestEngine starts with an empty one, and tests take it out between
 * steps to look at one step at a time. Further tests cover the clock, searches in the object tree,
 * cloning, scene loading and the release of resources.
 */
#include "platform/content/content_files.h"
#include "platform/device/hardware.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_manager.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string& Journal() { return RunState<std::string>(); }
// Returns the text so far and leaves the journal empty, so the next look shows only what came
// after.
std::string TakeJournal() { return std::exchange(Journal(), {}); }

// Not a component itself; it lets the tests look components up by an interface they implement.
struct Greeter {
    virtual ~Greeter() = default;
};

/// Notes each callback as "name.callback", and misbehaves in the one that content names.
class Probe : public Component, public Greeter {
public:
    // All fields are optional, so `Probe: {}` gives a quiet probe of order 0. A peer is written as
    // a path, such as a name, `.` for its own object or `..` for the parent.
    void Describe(Fields& fields) override {
        fields.Optional("order", order);
        fields.Optional("ticks", ticks);
        fields.Optional("hidesIn", hidesIn);
        fields.Optional("throwsIn", throwsIn);
        fields.Optional("peer", peer);
    }
    int ExecutionOrder() const override { return order; }

    Ref<Probe> peer;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Tick("Fixed"); }
    void Update() override { Tick("Update"); }
    void LateUpdate() override { Tick("Late"); }
    void OnDisable() override { Note("Disable"); }
    // Tells whether the peer could still be reached during destruction.
    void OnDestroy() override { Note(peer ? "Destroy+peer" : "Destroy"); }

    // The callbacks of each frame are noted only on request, which keeps the other journals short.
    void Tick(const std::string& callback) {
        if (ticks) Note(callback);
    }

    // The entry is written before anything goes wrong, so a callback that hides its object appears
    // ahead of the Disable it causes.
    void Note(const std::string& callback) {
        Journal() += Name() + "." + callback + " ";
        if (callback == hidesIn) gameObject().SetActive(false);
        // Throws because the tests that use this leave `peer` empty, and calling through an empty
        // Ref is an error.
        if (callback == throwsIn) peer->SetEnabled(false);
    }

    int order = 0;
    bool ticks = false;
    std::string hidesIn;
    std::string throwsIn;
};

// Makes the name Probe known to the YAML reader before any test runs.
const Registered<Probe> kTypes;

TEST(LifeCycle, ObjectsWakeInsideTheCallAndStartBeforeTheirFirstFrame) {
    // Each row gives the journal after spawning and again after one frame. An object hidden in its
    // own Awake is neither enabled nor disabled, and its child does not wake. One hidden in
    // FixedUpdate gets no Update or LateUpdate in that frame.
    const struct {
        const char *yaml, *whileSpawning, *firstFrame;
    } kCases[] = {
        {"{name: a, Probe: {}, children: [{name: b, Probe: {}}]}", "a.Awake a.Enable b.Awake b.Enable ",
         "a.Start b.Start "},
        {"{name: a, Probe: {}, children: [{name: b, Probe: {order: -1}}]}", "b.Awake b.Enable a.Awake a.Enable ",
         "b.Start a.Start "},
        {"{name: a, Probe: {ticks: true}}", "a.Awake a.Enable ", "a.Start a.Fixed a.Update a.Late "},
        {"{name: a, Probe: {enabled: false}}", "a.Awake ", ""},
        {"{name: a, active: false, Probe: {}, children: [{name: b, Probe: {}}]}", "", ""},
        {"{name: a, Probe: {hidesIn: Awake}, children: [{name: b, Probe: {}}]}", "a.Awake ", ""},
        {"{name: a, Probe: {hidesIn: Enable}}", "a.Awake a.Enable a.Disable ", ""},
        {"{name: a, Probe: {ticks: true, hidesIn: Fixed}}", "a.Awake a.Enable ", "a.Start a.Fixed a.Disable "},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.yaml);
        TestEngine engine;
        TestEngine::Spawn(row.yaml);
        EXPECT_EQ(TakeJournal(), row.whileSpawning);
        // A frame as long as one fixed step makes FixedUpdate run exactly once.
        engine.Frames(1, Time::kFixedStep);
        EXPECT_EQ(TakeJournal(), row.firstFrame);
    }
}

TEST(LifeCycle, AnInactiveObjectWakesOnceOnItsFirstActivation) {
    TestEngine engine;
    const auto object = TestEngine::Spawn("{name: a, active: false, Probe: {peer: .}}");
    // References are resolved at spawning, even though the object is inactive and has not woken.
    EXPECT_TRUE(object->GetComponent<Probe>()->peer);
    // The second activation adds only an Enable; Awake and Start have had their one turn.
    for (const bool active : {true, false, true}) {
        object->SetActive(active);
        engine.Frames();
    }
    EXPECT_EQ(Journal(), "a.Awake a.Enable a.Start a.Disable a.Enable ");
}

TEST(LifeCycle, UpdatesKeepTheDeclaredOrderWhateverTheOrderOfArrival) {
    TestEngine engine;
    TestEngine::Spawn("{name: late, Probe: {ticks: true, order: 5}}");
    engine.Frames();
    TestEngine::Spawn("{name: early, Probe: {ticks: true, order: -5}}");
    TakeJournal();
    // A frame of no length runs no fixed step, so only Start, Update and LateUpdate remain. Within
    // each, order -5 goes before 5 although it arrived later.
    engine.Frames(1, 0);
    EXPECT_EQ(Journal(), "early.Start early.Update late.Update early.Late late.Late ");
}

TEST(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    TestEngine engine;
    const auto object = TestEngine::Spawn("{name: a, Probe: {peer: b}, children: [{name: b, Probe: {peer: ..}}]}");
    const Ref<Greeter> asInterface = object->GetComponent<Greeter>();
    InstanceOf<Probe>() = object->GetComponent<Probe>();
    engine.Frames();
    TakeJournal();

    Destroy(object, 0.5f);
    engine.Run(0.4f);
    // The object is already due to go at 0.5 s and is now asked for twice more, yet each callback
    // below appears once.
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(object && asInterface);
    engine.Frames();
    // The whole tree is disabled before any of it is destroyed, and both peers are still reachable
    // in OnDestroy.
    EXPECT_EQ(Journal(), "a.Disable b.Disable a.Destroy+peer b.Destroy+peer ");
    // References by object, by interface and by InstanceOf all turn empty together, although
    // nothing here reset them.
    EXPECT_FALSE(object || asInterface || InstanceOf<Probe>());
    EXPECT_THROW(object->Name(), Error);
    EXPECT_EQ(Engine::ObjectCount(), 0);
}

TEST(LifeCycle, ADelayedDestructionOfOneComponentFollowsGameTime) {
    TestEngine engine;
    const auto object = TestEngine::Spawn("{name: a, Probe: {}}");
    Destroy(object->GetComponent<Probe>(), 1);
    Time::SetScale(0.5f);
    // At half speed, 1.9 s are 0.95 s of game time, short of the 1 s delay; another 0.2 s make it
    // 1.05.
    engine.Run(1.9f);
    EXPECT_TRUE(object->GetComponent<Probe>());
    engine.Run(0.2f);
    EXPECT_FALSE(object->GetComponent<Probe>());
}

TEST(LifeCycle, AnExceptionEndsOnlyItsCallbackAndNamesTheObject) {
    TestEngine engine;
    TestEngine::Spawn("{name: a, children: [{name: b, Probe: {throwsIn: Awake}}, {name: c, Probe: {}}]}");
    // Although b threw in Awake, it is still enabled, and its sibling c wakes as usual.
    EXPECT_EQ(Journal(), "b.Awake b.Enable c.Awake c.Enable ");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("a/b (Probe): used an empty Ref<Probe>"));
}

TEST(Clock, StepsFollowTheScaleAndALongFrameIsCapped) {
    // One second of 60 frames holds 50 fixed steps, so a step is 0.02 s; half speed gives 25 and a
    // standstill none. A single frame of 30 s runs just 5 steps, while the unscaled clock still
    // counts all 30.
    const struct {
        float scale, frameSeconds;
        int frames, steps;
    } kCases[] = {{1, 1.0f / 60, 60, 50}, {0.5f, 1.0f / 60, 60, 25}, {0, 1.0f / 60, 60, 0}, {1, 30, 1, 5}};
    for (const auto& row : kCases) {
        TestEngine engine;
        Time::SetScale(row.scale);
        engine.Frames(row.frames, row.frameSeconds);
        EXPECT_EQ(Time::StepCount(), row.steps);
        EXPECT_EQ(Time::FrameCount(), row.frames);
        EXPECT_NEAR(Time::UnscaledNow(), row.frameSeconds * row.frames, 1e-4);
    }
}

TEST(Tree, LookUpsGoByBaseClassInterfaceAndTag) {
    TestEngine engine;
    const auto root = TestEngine::Spawn(R"(
        name: a
        Probe: {}
        children: [{name: hidden, active: false, Probe: {}}, {name: b, tag: Player, children: [{name: c, Probe: {}}]}])");
    // Only a and c count, as `hidden` is inactive; the next line asks for inactive ones too and
    // gets three.
    EXPECT_EQ(root->GetComponentsInChildren<Greeter>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Greeter>(Inactive::Include).size(), 3u);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
    // b carries the tag but has no Probe, so the search has to go up to a here and down to c in
    // the next line.
    EXPECT_EQ(FindWithTag("Player")->GetComponentInParent<Probe>()->Name(), "a");
    EXPECT_EQ(FindWithTag("Player")->GetComponentInChildren<Probe>()->Path(), "a/b/c");
    EXPECT_FALSE(FindWithTag("Player")->GetComponent<Probe>());
}

TEST(Tree, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    TestEngine engine;
    const auto parent = TestEngine::Spawn("{position: [5, 0, 0], rotation: [0, 90, 0], scale: 2, active: false}");
    Transform& child = TestEngine::Spawn("{name: a, position: [1, 2, 3], Probe: {}}")->transform();
    child.SetParent(parent->transform());
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-5);
    EXPECT_LT(Distance(child.WorldScale(), Vec3(1)) + Angle(child.Rotation(), Quat()), 1e-4);
    EXPECT_THAT(Journal(), HasSubstr("a.Disable"));
    parent->transform().SetPosition({5, 10, 0});
    // The parent rises by 10, from 0, and the child goes from 2 to 12: the parent's scale of 2
    // does not multiply its own movement.
    EXPECT_NEAR(child.Position().y, 12, 1e-5);
    // The child is already below this parent, so the reverse would close a circle.
    EXPECT_THROW(parent->transform().SetParent(child), Error);
}

TEST(Tree, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    TestEngine engine;
    TestEngine::Spawn(R"(
        children:
          - {name: outsider, Probe: {}}
          - {name: a, Probe: {peer: b}, children: [{name: b, Probe: {peer: outsider}}]})");
    const Ref<Probe> copy = Instantiate(TestEngine::Find<Probe>("a"), Pose{{0, 7, 0}});
    // The original's peer was its own child b, so the copy's peer must be the copy of b. The
    // outsider is not part of what was cloned and stays shared.
    EXPECT_EQ(copy->peer->transform().Parent(), &copy->transform());
    EXPECT_EQ(copy->peer->peer, TestEngine::Find<Probe>("outsider"));
    EXPECT_EQ(copy->peer->transform().Position().y, 7);
}

struct Pictured : Component {
    void Describe(Fields& fields) override { fields.Required("picture", picture); }
    // Holding the asset keeps the texture loaded for as long as the component exists.
    Asset<Texture> picture;
};

const Registered<Pictured> kPictured;

class Scenes : public testing::Test {
protected:
    // Leaves one object in the starting scene, one that outlives scene changes, and a handler that
    // notes each change of the active scene. The frame and the emptied journal at the end take
    // their waking out of what the tests compare.
    Scenes() {
        Content::Provide("scenes/Two", "objects: [{name: x, Probe: {}}, {name: y, Probe: {}}]");
        TestEngine::Spawn("{name: old, Probe: {}}");
        DontDestroyOnLoad(*TestEngine::Spawn("{name: kept, Probe: {}}"));
        SceneManager::OnActiveSceneChanged().Add([] { Journal() += "->" + SceneManager::ActiveScene().Name() + " "; });
        engine.Frames();
        TakeJournal();
    }

    TestEngine engine;
};

TEST_F(Scenes, ALoadHoldsAtItsGateAndThenReplacesAllButPersistentObjects) {
    EXPECT_FALSE(SceneManager::LoadIsComing());
    const auto load = SceneManager::LoadSceneAsync("Two");
    // With the gate shut, loading stops at 0.9 and nothing of the new scene wakes, however long it
    // waits.
    load->allowSceneActivation = false;
    engine.Run(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(SceneManager::LoadIsComing());
    load->allowSceneActivation = true;
    engine.Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(SceneManager::LoadIsComing());
    // The old scene is gone before the new one wakes, the change is announced after all of it has
    // woken, and Start comes only then. `kept` leaves no entry, since nothing happens to it.
    EXPECT_EQ(Journal(), "old.Disable old.Destroy x.Awake x.Enable y.Awake y.Enable ->Two x.Start y.Start ");
    EXPECT_TRUE(FindObject("kept"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(Scenes, ScenesCanBeAddedAndUnloadedButNotTheLast) {
    // Empty is the scene the engine starts with. As the only one it cannot be unloaded, and the
    // call returns nothing; after Two has been added, the same call works and Two becomes active.
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Empty"));
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    engine.Frames();
    EXPECT_TRUE(FindObject("old") && FindObject("x"));
    SceneManager::UnloadSceneAsync("Empty");
    engine.Frames();
    EXPECT_FALSE(FindObject("old"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Two");
}

TEST_F(Scenes, WhatOnlyAReplacedSceneShowedIsLetGoOfBeforeTheNewOneRuns) {
    Content::Provide("scenes/Pictured", "objects: [{name: p, Pictured: {picture: pictures/red_top.svg}}]");
    SceneManager::LoadScene("Pictured");
    engine.Frames();
    // A weak pointer watches the texture without keeping it alive; the asset returned by Load is a
    // temporary and ends with this statement.
    const std::weak_ptr<Texture> shown = Resources::Load<Texture>("pictures/red_top.svg").Shared();
    bool goneOnArrival = false;
    // Looks at the moment the new scene is announced, so a release that came any later would fail
    // the test.
    SceneManager::OnSceneLoaded().Add([&] { goneOnArrival = shown.expired(); });
    SceneManager::LoadScene("Two");
    engine.Frames();
    EXPECT_TRUE(goneOnArrival);
    EXPECT_TRUE(FindObject("kept"));
}

TEST_F(Scenes, WhatAVisitedSceneReadInPlaceIsLetGoOfWhenItIsLeft) {
    // Two yards of as many props, whose meshes are written out in the scene: in the first all alike, so that it
    // reads one, and in the second each its own.
    const auto yard = [](bool alike) {
        std::string props;
        for (int i = 1; i <= 200; ++i) {
            props += fmt::format(
                "{{name: p{0}, Solid: {{mesh: {{Group: {{parts: [{{Box: {{size: [{1}, 1, 1]}}}}, "
                "{{Box: {{size: [1, {1}, 1]}}}}]}}}}}}}}, ",
                i, alike ? 1 : i);
        }
        // The plain object at the end lets a visit check that the scene was really built.
        return fmt::format("objects: [{}{{name: yard}}]", props);
    };
    // Goes to the scene and leaves it for Two, so that memory is compared with the same scene
    // standing both times. A failed assertion here ends only this lambda, not the test.
    const auto visit = [&](const std::string& scene) {
        SceneManager::LoadScene(scene);
        engine.Frames();
        ASSERT_TRUE(FindObject("yard"));
        SceneManager::LoadScene("Two");
        engine.Frames();
    };
    Content::Provide("scenes/Alike", yard(true));
    Content::Provide("scenes/Varied", yard(false));
    // The first visit has the same number of props and pays for whatever is set up once, so the
    // figure taken next already includes it.
    visit("Alike");
    const std::size_t before = Hardware::HeapBytes();
    visit("Varied");
    // Some of what the varied meshes made stays by its own rule; each dead resource's definition must not.
    EXPECT_LT(Hardware::HeapBytes(), before + 160 * 1024);
}

TEST_F(Scenes, AMissingOrFaultySceneLeavesTheOldOneStanding) {
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    Content::Provide("scenes/Bad", "objects: [{name: x, Probe: {}}, {Nonsense: {}}]");
    SceneManager::LoadScene("Bad");
    engine.Frames();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("scenes/Bad.yaml:1")));
    // The first object of the faulty scene is valid, but an empty journal shows that it didn't
    // wake and that `old` was left alone.
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(Engine::ObjectCount(), 2);
}

// Each call has an engine of its own and returns a copy of the journal, made before that engine
// ends. Had the text outlived the run, the second play(7) would carry the first one's numbers as
// well.
TEST(Runs, StateEndsWithTheRunAndTheSeedDecidesTheRest) {
    const auto play = [](std::uint64_t seed) {
        TestEngine engine({.seed = seed});
        for (int i = 0; i < 5; ++i) Journal() += std::to_string(Random().Range(0, 1000)) + " ";
        return Journal();
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace dentwell
