/*
 * Exercises the interface that lies over a game: ordered views, fades, messages, warning and
 * dialogue panels, and small widgets. Several tests let callbacks write into one string or list
 * and compare it whole, so the order and number of calls count as much as their presence. Each
 * test creates its engine first and then advances it by frames or seconds, since panels and fades
 * take time to change.
 */
#include "framework/ads/ads_interop.h"
#include "framework/service_ui/dialogue_panel.h"
#include "framework/service_ui/do_smooth_instruction.h"
#include "framework/service_ui/service_fade.h"
#include "framework/service_ui/service_message.h"
#include "framework/service_ui/warning_panel.h"
#include "platform/device/device.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

using testing::ElementsAre;

/// Writes "+name" when it is shown and "-name" when it is hidden.
struct View : Tracked, IOrderedView {
    // Keeps a reference to the log, so several views can write one common story; the string has to
    // outlive them.
    View(std::string label, std::string& log) : name(std::move(label)), story(log) {}
    void OnVisibilityChanged(bool visible) override {
        // Throws before writing, so a broken view leaves an error but no entry in the story.
        if (broken) throw Error("broken");
        story += (visible ? "+" : "-") + name;
    }

    std::string name;
    std::string& story;
    bool broken = false;
};

TEST(OrderedViews, ShowOnlyTheHighestOrderAndNothingUnderAnAd) {
    using namespace OrderedViewsManager;
    TestEngine engine;
    std::string story;
    View a("a", story), b("b", story), c("c", story), banner("banner", story);
    // Empties the log as it reads it, so each expectation covers only the calls since the one
    // before.
    const auto told = [&] { return std::exchange(story, {}); };

    AddView(a);
    AddView(b);
    // Adding the view that is already on top changes nothing: the story has a single "+b".
    AddView(b);
    EXPECT_EQ(told(), "+a+b-a");
    AddView(banner, std::numeric_limits<int>::min());
    // Order 2 is the one b already holds, so both are shown together and no "-b" appears until a
    // rises above them.
    AddView(c, 2);
    EXPECT_EQ(told(), "-banner+c");
    // Adding a covered view again lifts it to a new highest order, here 3, which hides both views
    // of order 2.
    AddView(a);
    EXPECT_EQ(told(), "+a-c-b");
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(told(), "-a+a");

    {
        View lost("lost", story);
        AddView(lost);
    }
    // With a gone, the views of order 2 are next, but both throw. Each failure is logged and the
    // search goes on down to the banner. The view that was destroyed at order 4 is only reported,
    // so no "-lost" is written.
    b.broken = c.broken = true;
    RemoveView(a);
    EXPECT_EQ(told(), "+lost-a+banner");
    EXPECT_TRUE(engine.Logged("order 4 was removed from memory"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Ordered View Error - broken", "Ordered View Error - broken"));
}

TEST(OrderedViews, ACoveredSceneObjectComesBackByItself) {
    TestEngine engine;
    const Ref<GameObject> hint = TestEngine::Spawn("OrderedSceneObject: {}");
    const Ref<GameObject> result = TestEngine::Spawn("OrderedSceneObject: {}");
    EXPECT_FALSE(hint->ActiveSelf());
    result->SetActive(false);
    EXPECT_TRUE(hint->ActiveSelf());
}

struct FadeLog : Tracked, IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { story += "dark "; }
    void OnScreenBecameFullyVisible() override { story += "clear "; }

    std::string story;
};

TEST(ServiceFade, ANewFadeEndsTheRunningOneOfEitherKindAndCallsItBack) {
    TestEngine engine;
    // Stops game time, so the fades can only end if they run on real time.
    Time::SetScale(0);
    FadeLog log;
    ServiceFade::AddReceiver(log);
    // The second registration must not count: each darkening writes one "dark".
    ServiceFade::AddReceiver(log);
    ServiceFade::FadeScreenFillAmount(
        1, 1, [&] { log.story += "wipe "; }, false);
    engine.Run(0.2f);
    // Cuts the wipe short after 0.2 of its 1 second. Its callback still runs, and before the new
    // fade begins, hence "wipe" ahead of the second "dark".
    ServiceFade::FadeScreen(1, 0.5f, [&] { log.story += "fade "; });
    engine.Run(0.4f);
    EXPECT_EQ(log.story, "dark wipe dark ");
    engine.Run(0.2f);
    ServiceFade::FadeScreen(0, 0.5f);
    engine.Run(0.4f);
    EXPECT_EQ(log.story, "dark wipe dark fade ");
    engine.Run(2);
    EXPECT_EQ(log.story, "dark wipe dark fade clear ");
    EXPECT_FALSE(ServiceFade::Instance()->IsActiveAndEnabled());
}

TEST(ServiceFade, AWipeTakesFiftyFramesAndHoldsOrCoversAtOnceWithoutADuration) {
    TestEngine engine;
    // No frame runs between this call and the checks, so a duration of 0 must cover the screen
    // within the call.
    ServiceFade::FadeScreenFillAmount(1, 0, {}, false);
    const Ref<Image> wipe = ServiceFade::Instance()->transform().GetChild(0).GetComponent<Image>();
    EXPECT_TRUE(wipe->IsActiveAndEnabled());
    EXPECT_EQ(wipe->FillAmount(), 1);

    engine.Frames();
    const RoutineHandle fade = ServiceFade::FadeScreenFillAmount(1, 1, {}, true);
    // Brackets the wipe: after 45 frames it is not yet full, after 75 it is still held with the
    // loading text, and after 85 its handle is false because the routine has ended.
    engine.Frames(45);
    EXPECT_LT(wipe->FillAmount(), 1);
    engine.Frames(30);
    EXPECT_TRUE(fade && ShowsText("Loading"));
    engine.Frames(10);
    EXPECT_FALSE(fade);
}

TEST(DoSmoothInstruction, TravelsBackAndForthAndThenCompletes) {
    TestEngine engine;
    // Sets the frame time before the first step. It is half the duration, so a leg takes two
    // steps, and both are powers of two, which keeps the compared floats exact.
    engine.Frames(1, 0.0625f);
    std::vector<float> values;
    // Three legs there, back and there give 0.5 1, 0.5 0 and 0.5 1. The -1 lies outside the range
    // and so marks the completion.
    Routine move = DoSmoothInstruction(0, 1, 0.125f, [&](float value) { values.push_back(value); })
                       .SetLoop(3, true)
                       .OnComplete([&] { values.push_back(-1); })
                       .Run();
    while (move.Step()) engine.Frames(1, 0.0625f);
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0.5f, 0, 0.5f, 1, -1));
}

TEST(ServiceMessage, ASecondShowCancelsTheFirstOnesHide) {
    TestEngine engine;
    ServiceMessage::Show("First", 1);
    // The first message would hide after 1 second. Two seconds later the second still stands, so
    // that hide was cancelled and a time of 0 sets none of its own.
    ServiceMessage::Show("Second", 0);
    engine.Run(2);
    EXPECT_TRUE(ShowsText("Second"));
    ServiceMessage::Hide(0.5f);
    engine.Run(0.6f);
    EXPECT_FALSE(ShowsText("Second"));
}

TEST(WarningPanel, TheNewerCoversTheOlderWhichComesBackAndStillWorks) {
    TestEngine engine;
    std::string story;
    WarningPanel& older = WarningPanel::Show("Older")
                              .SetToggle(
                                  "Remember", [&](bool on) { story += on ? "on " : "off "; }, true)
                              .OnAccept([&] { story += "accepted"; })
                              .OnFadeClick();
    // With a panel already open, this call hands back that panel and opens no other.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(false, true), &older);
    WarningPanel::Show("Newer").HideMessage(1);
    engine.Run(0.5f);
    EXPECT_FALSE(ShowsText("Older"));
    engine.Run(2);
    EXPECT_FALSE(ShowsText("Newer"));

    // The toggle began as on, so one tap writes "off". No "on" comes before it, as setting the
    // first state does not call back.
    Tap(engine, "Remember");
    Tap(engine, "Accept");
    EXPECT_EQ(story, "off accepted");
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST(WarningPanel, OnlyAClickBesideThePanelCountsAsOneOnTheBackground) {
    TestEngine engine;
    WarningPanel::ShowPleaseWait(true, false);
    engine.Run(0.5f);
    TapAt(engine, {640, 360});
    EXPECT_TRUE(WarningPanel::IsShown());
    TapAt(engine, {5, 5});
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST(DialoguePanel, ClosesOnALaterClickOnItsBlockerOrWhenCovered) {
    TestEngine engine;
    const auto panel = TestEngine::Spawn(R"(
template: ui/kit/canvas
SettingsPanel: {pannel: Panel, blocker: Blocker, contains_external_links: true}
children: [{name: Blocker, Image: {}}, {name: Panel, Rect: {size: 100}}])")
                           ->GetComponent<DialoguePanel>();
    engine.Frames();
    panel->TogglePannel();
    // A tap in the moment of opening must not close the panel again; the same tap works 0.3
    // seconds later.
    TapAt(engine, {5, 5});
    EXPECT_TRUE(panel->isVisible());
    engine.Run(0.3f);
    TapAt(engine, {5, 5});
    EXPECT_FALSE(panel->isVisible());

    panel->TogglePannel();
    // Being covered closes the dialogue for good: once the warning has gone too, no view is left
    // visible.
    WarningPanel::Show("Covering").HideMessage();
    engine.Run(1);
    EXPECT_FALSE(FindObject("Blocker"));
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST(Widgets, ThePlugFollowsTheNetworkAndALinkWithoutAnAddressHides) {
    TestEngine engine;
    TestEngine::Spawn("{NoInternetPlug: {plug: Plug}, children: [{name: Plug}, {name: Policy, OpenPolicyURL: {}}]}");
    for (const bool reachable : {false, true}) {
        Device().reachable = reachable;
        engine.Run(1.1f);
        EXPECT_EQ(!FindObject("Plug"), reachable);
    }
    EXPECT_FALSE(FindObject("Policy"));
}

TEST(Widgets, TheQualityMenuStoresEachClickAndAppliesOnClosing) {
    TestEngine engine;
    // Starts one below the top, so the second tap on Up has nowhere to go. With 6 levels, 4
    // becomes 5 and stays 5.
    Quality::SetLevel(Quality::Count() - 2);
    const Ref<GameObject> menu = TestEngine::Spawn(R"(
template: ui/kit/canvas
QualitySettingsMenu: {levelName: Name, fillProgress: Name, increaseLevel: Up, decreaseLevel: Down}
children:
  - {name: Name, Rect: {}, Text: {}}
  - {name: Up, Rect: {anchor: Top}, Image: {}, PointerClickHandler: {}}
  - {name: Down, Rect: {anchor: Bottom}, Image: {}, PointerClickHandler: {}})");
    Tap(engine, "Up");
    Tap(engine, "Up");
    EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), Quality::Count() - 1);
    EXPECT_EQ(Quality::Level(), Quality::Count() - 2);
    // Switching the menu off is what applies the stored level; until then only the preference has
    // changed.
    menu->SetActive(false);
    EXPECT_EQ(Quality::Level(), Quality::Count() - 1);
}

}  // namespace
}  // namespace dentwell::Zelq
