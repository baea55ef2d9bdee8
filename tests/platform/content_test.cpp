/*
 * Feeds YAML and JSON text to the content system and checks the objects, resources and error
 * messages that come out. Gadget has one field for each kind of value under test, and TestPaint
 * and Hinge stand for a shared resource and a plain nested record. Most tests provide named files
 * where needed, spawn a scene through SpawnGadget and read the fields back, so an engine has to
 * exist first.
 */
#include "platform/content/content_files.h"
#include "platform/content/validation.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Gloss is second in the list but has the value 5, so code that took an enumerator's place for its
// value would fail the inheritance test.
enum class Finish { Matt, Gloss = 5 };

struct TestPaint : Resource {
    void Describe(Fields& fields) override {
        fields.Required("color", color);
        fields.Optional("finish", finish);
    }

    Color color;
    Finish finish = Finish::Matt;
};

// Has no base class: Describe alone is enough for ReadField and WriteField, and for use as a field
// of Gadget.
struct Hinge {
    void Describe(Fields& fields) {
        fields.Required("limit", limit);
        fields.Optional("note", note);
    }

    float limit = 0;
    std::string note = "none";
};

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("label", label);
        fields.Optional("hinge", hinge);
        fields.Optional("curve", curve);
        fields.Optional("mask", mask);
        fields.Optional("paint", paint);
        fields.Optional("targets", targets);
        fields.Optional("spare", spare);
        fields.Optional("onUse", onUse);
        // Makes Add callable from YAML as .Add, which the onUse events bind to.
        fields.Operation("Add", this, &Gadget::Add);
    }
    void Add(int amount) { count += amount; }

    int count = 0;
    std::string label;
    Hinge hinge;
    Curve curve;
    LayerMask mask;
    Asset<TestPaint> paint;
    std::vector<Ref<Transform>> targets;
    Template spare;
    Event<> onUse;
};

// Constructed before main runs, so that both type names are known when the first test reads YAML.
// Hinge is only ever a field and needs no entry.
const Registered<Gadget, TestPaint> kTypes;

// Searches the children too, as the Gadget often sits below the spawned root.
Ref<Gadget> SpawnGadget(std::string_view yaml) { return TestEngine::Spawn(yaml)->GetComponentInChildren<Gadget>(); }

TEST(Content, AFaultIsReportedWithItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Gizmo: {}", "unknown component 'Gizmo'"},
        {"Gadget: {cout: 1}", "unknown field 'cout'"},
        {"Gadget: {count: 1.5}", "expected a whole number"},
        {"Gadget: {hinge: {note: x}}", "'limit' is required"},
        {"Gadget: {targets: [Nobody]}", "no object 'Nobody'"},
        {"Gadget: {paint: paints/absent}", "no TestPaint at"},
        {"Gadget: {paint: {color: red, finish: Shiny}}", "none of: Matt, Gloss"},
        {"Gadget: {mask: [Moon]}", "no layer 'Moon'"},
        {"Gadget: {onUse: .Explode}", "no operation 'Explode'"},
        {"Gadget: {spare: nowhere}", "no template 'nowhere'"},
        {"Gadget: {label: $typo}", "unknown parameter"},
        {"Gadget: {count: $(1 / 0)}", "cannot compute"},
        {"Gadget: {count: 1, count: 2}", "given twice"},
        {"overrides: {Nobody: {active: false}}", "0 objects 'Nobody'"},
        {"template: spawned", "contains itself"},
        {"position: [1, 2", "end of sequence"},
    };
    TestEngine engine;
    for (const auto& [line, message] : kCases) {
        EXPECT_THAT([yaml = line] { TestEngine::Spawn(std::string("name: a\n") + yaml); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("spawned.yaml:2:"), HasSubstr(message))));
    }
    // Objects made before a fault was met must be gone again.
    EXPECT_EQ(Engine::ObjectCount(), 0);
}

// The width of 5 passed by house replaces the default 2 before half is computed, so x is 5 / 2 =
// 2.5. The override changes only the hinge's note and keeps its limit of 90. In ^/Knob the ^ means
// the top of the door template, not of the house around it, and the children take over the house's
// layer.
TEST(Content, NestedTemplatesTakeParametersAndOverrides) {
    TestEngine engine;
    Content::Provide("door", R"(
        params: {width: 2, half: $(width / 2)}
        position: [$half, 0, 0]
        Gadget: {hinge: {limit: 90, note: inner}, targets: [^/Knob]}
        children: [{name: Knob}, {name: Bell}])");
    Content::Provide("house", "{layer: Vehicle, children: [{name: Door, template: door, with: {width: 5}}]}");
    const auto door =
        SpawnGadget("{template: house, without: [Bell], overrides: {Door: {Gadget: {hinge: {note: outer}}}}}");
    EXPECT_EQ(door->transform().Position().x, 2.5f);
    EXPECT_EQ(door->hinge.limit, 90);
    EXPECT_EQ(door->hinge.note, "outer");
    EXPECT_EQ(door->targets.at(0)->Path(), "house/Door/Knob");
    EXPECT_EQ(door->transform().ChildCount(), 1);
    EXPECT_EQ(door->targets.at(0)->gameObject().Layer(), 8);
}

// cos takes degrees, || gives back the operand itself and not a bool, and a dollar sign before a
// digit is plain text. For max(3, 9) % 5 the result is 4.
TEST(Content, ExpressionsCompute) {
    const std::pair<const char*, const char*> kCases[] = {
        {"$(1 + 2 * n)", "7"},
        {"Level_$(n)", "Level_3"},
        {"$(-(n - 5) / 4)", "0.5"},
        {"$size.y", "2"},
        {"$(max(n, size.z) % 5)", "4"},
        {"$(cos(90))", "0"},
        {"$(side == 'L' && n > 2)", "true"},
        {"$(absent || side)", "L"},
        {"costs $5", "costs $5"},
    };
    TestEngine engine;
    for (const auto& [expression, result] : kCases) {
        const auto yaml =
            fmt::format("params: {{n: 3, size: [1, 2, 9], side: L, absent: ~}}\nGadget: {{label: \"{}\"}}", expression);
        EXPECT_EQ(SpawnGadget(yaml)->label, result) << expression;
    }
    // A later copy takes what an earlier one computed, and a faulty expression fails each time.
    for (int copy = 0; copy < 2; ++copy) {
        // The same expression gave 7 above with n = 3, so a remembered result must not be used
        // where the parameters differ.
        EXPECT_EQ(SpawnGadget("params: {n: 4}\nGadget: {label: \"$(1 + 2 * n)\"}")->label, "9");
        EXPECT_THROW(SpawnGadget("params: {n: 4}\nGadget: {label: \"$(n * )\"}"), ContentError);
    }
}

// The count 3 runs i through 0, 1 and 2; leaving out 1 gives n0 and n20. Entry a has no skip at
// all, which the condition takes as false. A parameter that holds a list is spliced in among the
// children.
TEST(Content, EachRepeatsAndIfLeavesOut) {
    TestEngine engine;
    const auto root = TestEngine::Spawn(R"(
        params: {gap: 10, extras: [{name: extra}]}
        children:
          - {each: {i: 3}, if: $(i != 1), name: n$(i * gap)}
          - {each: [{n: a}, {n: b, skip: true}], unless: $skip, name: $n}
          - $extras)");
    std::vector<std::string> names;
    for (const Transform* child : root->transform().Children()) names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("n0", "n20", "a", "extra"));
}

// Seen from me, x is the sibling r/a/x although b has one too, and y is found further off because
// it is the only one. z lies equally near in b and c, so choosing either would be arbitrary and it
// is refused.
TEST(Content, AReferenceFindsTheNearestObjectAndRefusesAnAmbiguousOne) {
    TestEngine engine;
    const auto spawn = [](const std::string& paths) {
        return SpawnGadget(R"(
            name: r
            children:
              - {name: a, children: [{name: me, Gadget: {targets: [)" +
                           paths + R"(]}}, {name: x}]}
              - {name: b, children: [{name: x}, {name: y}, {name: z}]}
              - {name: c, children: [{name: z}]})");
    };
    std::vector<std::string> paths;
    for (const auto& target : spawn("x, y, b/x, .., ../x, ^, /r/c/z")->targets) paths.push_back(target->Path());
    EXPECT_THAT(paths, ElementsAre("r/a/x", "r/b/y", "r/b/x", "r/a", "r/a/x", "r", "r/c/z"));
    EXPECT_THROW(spawn("z"), ContentError);
}

TEST(Content, AnObjectMadeInARunningSceneNamesItsOwnTopFirstAndThenTheScenes) {
    TestEngine engine;
    TestEngine::Spawn("{name: Hud, children: [{name: Panel}]}");
    TestEngine::Spawn("{name: r, children: [{name: x}]}");
    std::vector<std::string> paths;
    const auto gadget =
        SpawnGadget("{name: r, children: [{name: x}, {name: me, Gadget: {targets: [/Hud/Panel, /r/x]}}]}");
    for (const auto& target : gadget->targets) paths.push_back(target->Path());
    EXPECT_THAT(paths, ElementsAre("Hud/Panel", "r/x"));
    // Both objects have the path r/x, so only the parent tells them apart.
    EXPECT_EQ(gadget->targets[1]->Parent(), gadget->transform().Parent()) << "its own r, not the scene's";
    EXPECT_THROW(SpawnGadget("{Gadget: {targets: [/Hud/Nothing]}}"), ContentError);
}

// The calls were bound to the original and its Lamp; after cloning they have to reach the copy and
// the copy's Lamp, or the original's count would become 2.
TEST(Content, BoundCallsWorkOnSleepingObjectsAndFollowAClone) {
    TestEngine engine;
    const auto original = SpawnGadget(R"(
        active: false
        Gadget: {onUse: [{call: .Add, value: 2}, {call: Lamp.SetActive, value: false}]}
        children: [{name: Lamp}])");
    const auto copy = Instantiate(original);
    copy->onUse.Raise();
    EXPECT_EQ(copy->count, 2);
    EXPECT_FALSE(copy->transform().GetChild(0).gameObject().ActiveSelf());
    EXPECT_EQ(original->count, 0);
}

TEST(Content, ResourcesAreSharedInheritedAndListedByFolder) {
    TestEngine engine;
    Content::Provide("test_paints/red", "TestPaint: {color: red, finish: Gloss}");
    Content::Provide("test_paints/more", "assets: {blue: {TestPaint: {base: test_paints/red, color: '#00f'}}}");
    const auto blue = SpawnGadget("Gadget: {paint: test_paints/more/blue}")->paint;
    EXPECT_EQ(blue, Resources::Load<TestPaint>("test_paints/more/blue"));
    EXPECT_EQ(blue->finish, Finish::Gloss);
    EXPECT_EQ(blue->color.Hex(), "#0000ffff");
    EXPECT_NE(blue.Copy(), blue);
    EXPECT_EQ(Resources::LoadAll<TestPaint>("test_paints").size(), 2u);
    // Inline paints with equal content come out as the same asset.
    EXPECT_EQ(SpawnGadget("Gadget: {paint: {color: red}}")->paint, SpawnGadget("Gadget: {paint: {color: red}}")->paint);
    // A direct load of an absent path gives an empty asset, while a field that names one is a
    // fault.
    EXPECT_FALSE(Resources::Load<TestPaint>("test_paints/green"));
    EXPECT_FALSE(Content::Locate("../content/project.yaml"));
}

TEST(Content, CurvesAndMasksAreRead) {
    TestEngine engine;
    const auto gadget = SpawnGadget("Gadget: {curve: [[0, 0], [1, 10], [3, 10]], mask: {except: [Vehicle, 3]}}");
    EXPECT_EQ(gadget->curve.Evaluate(-1), 0);
    EXPECT_EQ(gadget->curve.Evaluate(2), 10);  // no overshoot
    // The curve starts with the slope of its first span, 10, and ends it flat because the next
    // span is flat: halfway that is 5 + 10 / 8 = 6.25, where a straight line would give 5.
    EXPECT_NEAR(gadget->curve.Evaluate(0.5f), 6.25f, 1e-4);
    EXPECT_EQ(gadget->mask, ~LayerMask::Of({3, 8}));
}

TEST(Content, RecordsGoToJsonAndBackForgivingStrangers) {
    Hinge hinge{0.1f, "«x»"};
    EXPECT_EQ(WriteField(hinge).ToJson(), R"({"limit":0.1,"note":"«x»"})");
    // Lenient reading skips the unknown key and leaves note as it was, since 7 is not text.
    ReadField(Node::FromJson(R"({"limit": 4, "note": 7, "other": 1})"), hinge, {.lenient = true});
    EXPECT_EQ(hinge.limit, 4);
    EXPECT_EQ(hinge.note, "«x»");
    EXPECT_THROW(Node::FromJson("{"), ContentError);
    // Very deep nesting has to end in an error, not in exhausting the stack.
    EXPECT_THROW(Node::FromJson(std::string(100'000, '[')), ContentError);
}

// Neither file is spawned or loaded here: the first names an absent object and the second lacks
// the required color.
TEST(Content, TheCheckOfAllFilesFindsFaultsThatNoSceneReaches) {
    TestEngine engine;
    Content::Provide("unused_template", "Gadget: {targets: [Nobody]}");
    Content::Provide("unused_paint", "TestPaint: {finish: Matt}");
    EXPECT_THAT(Content::FindFaults(),
                AllOf(Contains(HasSubstr("unused_template.yaml:1")), Contains(HasSubstr("unused_paint.yaml:1"))));
}

}  // namespace
}  // namespace dentwell
