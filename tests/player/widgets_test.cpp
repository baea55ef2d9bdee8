/*
 * Drives small on-screen widgets through a simulated engine and checks what they show, when they
 * call back and what they do to the game's clock. Widgets are spawned from a text description
 * under a fresh canvas; time moves with engine.Run, and taps go to screen points or named objects.
 * Callbacks append words to one shared string, so a single comparison checks both their number and
 * their order. The durations matter: several steps stop just before or just after an animation or
 * a lock ends.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/hud/timer_display.h"
#include "player/widgets/button_effects.h"
#include "player/widgets/notices.h"
#include "player/widgets/panels.h"
#include "player/widgets/tabs.h"
#include "player/widgets/yes_no_panel.h"
#include "support/ui_driver.h"

namespace dentwell {
namespace {

class SharedWidgets : public testing::Test {
protected:
    // The children text is pasted into a list, so it may hold several nodes parted by commas. The
    // result is the first T found under the canvas.
    template <class T>
    Ref<T> OnCanvas(const std::string& children) {
        const auto canvas =
            TestEngine::Spawn("{name: Canvas, Canvas: {sortingOrder: 5}, children: [" + children + "]}");
        // Some tests describe their widget as inactive, and a search that skipped inactive objects
        // would miss it.
        return canvas->GetComponentInChildren<T>(Inactive::Include);
    }
    // The word is kept as a pointer, so it must outlive the action; the string literals passed
    // here do.
    Action Noting(const char* word) {
        return [this, word] { notes += word; };
    }

    TestEngine engine;
    std::string notes;
};

TEST_F(SharedWidgets, APopUpOpensOverTheRestAndSurvivesAChangeOfMind) {
    const auto panel = OnCanvas<PopUpPanel>(R"({name: PopUp, active: false, Image: {}, FadeClickHandler: {},
        PopUpPanel: {panelRectTransfrom: Sheet, parent: ., fadeClickHandler: ., closeOnFadeClick: true, appearingType: Scale,
                     changeCanvasSortOrderOnShow: true, PanelCanvas: ^, OnShowCanvasSortOrder: 50},
        children: [{name: Sheet, Rect: {size: 100}}]})");
    panel->OnPanelClosed.Add(Noting("closed "));
    // Hiding a panel that is not open still runs the callback, but OnPanelClosed stays silent:
    // "already " comes first in notes and "closed " once, at the end.
    panel->Hide(Noting("already "));
    panel->Show(Noting("shown "));
    TapAt(engine, {10, 10});  // too early
    engine.Run(1.1f);
    EXPECT_EQ(TestEngine::Find<Canvas>("Canvas")->SortingOrder(), 50);

    // Show overtakes this closing half a second later, so its callback must be dropped. The sheet
    // then has to grow back to full scale from wherever the closing left it.
    panel->Hide(Noting("never "));
    engine.Run(0.5f);
    panel->Show();
    engine.Run(2);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(FindObject("Sheet")->transform().LocalScale(), Vec3(1));

    // The panel is now fully open and the point lies outside the sheet, so the tap closes it. The
    // canvas gets back its own order, 5, in place of 50.
    TapAt(engine, {10, 10});
    engine.Run(1.1f);
    EXPECT_EQ(notes, "already shown closed ");
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(TestEngine::Find<Canvas>("Canvas")->SortingOrder(), 5);
}

TEST_F(SharedWidgets, AQuestionStopsTheGameAndIsAnsweredOnceHoweverOftenItIsAsked) {
    const auto panel = OnCanvas<YesNoPanel>(R"({active: false, Image: {}, FadeClickHandler: {},
        YesNoPanel: {panelTransform: Sheet, yesButton: Yes, noButton: No, fadeClickHandler: ., messageText: Sheet},
        children: [{name: Sheet, scale: 0, Rect: {}, Text: {}, children: [
          {name: Yes, template: ui/kit/button, Rect: {offset: [200, 0]}}, {name: No, template: ui/kit/button, Rect: {offset: [-200, 0]}}]}]})");
    panel->OnYesButtonClick.Add(Noting("yes "));
    panel->OnNoButtonClick.Add(Noting("no "));
    panel->Show(false);
    engine.Run(0.7f);
    // Asking again on the open panel now stops the clock, but not at once: the scale is still 1
    // right after the call and 0 by 0.7 s later.
    panel->Show(true);
    EXPECT_EQ(Time::Scale(), 1);
    engine.Run(0.7f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_GT(FindObject("Yes")->transform().LocalScale().x, 1);
    Tap(engine, "Yes");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(FindObject("Yes")->transform().LocalScale(), Vec3(1));

    panel->Show(true);
    engine.Run(1);
    // A tap beside the sheet closes the question without an answer, so notes keeps the single "yes
    // " of the first round, where two Show calls had led to one answer.
    TapAt(engine, {10, 10});
    engine.Run(1);
    EXPECT_EQ(notes, "yes ");
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

TEST_F(SharedWidgets, TheCountdownPassesItsMarksOnceACrossing) {
    const auto timer =
        OnCanvas<TimerDisplay>(R"({name: Clock, Text: {}, TimerDisplay: {timerText: ., timeAddDisplay: Bonus}},
        {name: Bonus, active: false, BonusApplyDisplay: {icon: Icon, text: .}, Text: {}, children: [{name: Icon, Image: {}}]})");
    const auto label = timer->GetComponent<Text>();
    timer->OnLowTime.Add(Noting("low "));
    timer->OnHalfTime.Add(Noting("half "));
    timer->OnTimeEnd.Add(Noting("end "));
    timer->StartTimer(60);
    // 60 - 19.5 leaves 40.5 s, shown as 40: the label drops the fraction.
    engine.Run(19.5f);
    EXPECT_EQ(label->GetText(), "00 : 40");
    // 40.5 - 30 leaves 10.5 s, which passes the half mark at 30 and the low mark in one step. Both
    // events fire, low before half.
    timer->DecreaseTime(30);
    EXPECT_EQ(label->GetColor().Hex(), "#ff0000ff");
    // 10.5 + 15 gives 25.5 s, above the low mark but still under half. On the way down low is
    // therefore crossed a second time and half is not.
    timer->AddTime(15, false);
    EXPECT_EQ(label->GetColor().Hex(), "#ffeb04ff");
    engine.Run(0.5f);
    EXPECT_TRUE(ShowsText("+00 : 15"));
    engine.Run(30);
    EXPECT_EQ(notes, "low half low end ");
    EXPECT_EQ(label->GetText(), "00:00");
    // Time taken away counts as spent: 20 s run, 30 s removed and the last 25 s run make 75 s.
    EXPECT_EQ(timer->GetTotalSpentTime(), "01 : 15");
    EXPECT_FALSE(ShowsText("+00 : 15"));
}

TEST_F(SharedWidgets, ACoolDownLocksItsButtonForGameTime) {
    const auto button =
        OnCanvas<Button>("{name: Fire, template: ui/kit/button, ButtonCoolDown: {fillImage: ., autoMode: true}}");
    Tap(engine, "Fire");
    // Three seconds with the game clock stopped must not shorten the lock. After that, 0.8 s of
    // game time is too little and 1.1 s is enough.
    Time::SetScale(0);
    engine.Run(3);
    Time::SetScale(1);
    engine.Run(0.8f);
    EXPECT_FALSE(button->Interactable());
    engine.Run(0.3f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(SharedWidgets, APulsationStopsAtItsRestingSizeWhenDisabled) {
    const auto pulsation = OnCanvas<ButtonPulsation>("{ButtonPulsation: {}}");
    engine.Run(4.2f + 1.3f);
    EXPECT_NEAR(pulsation->transform().LocalScale().x, 1.1f, 0.01f);
    // The object is about a tenth too large at this moment and would stay so if the pulse merely
    // froze.
    pulsation->SetEnabled(false);
    engine.Run(1.6f);
    EXPECT_EQ(pulsation->transform().LocalScale(), Vec3(1));
}

TEST_F(SharedWidgets, ExactlyOneTabIsOpen) {
    const auto group = OnCanvas<TabGroup>(R"({TabGroup: {tabButtons: [Tab0, Tab1], selectedColor: red}},
        {each: {i: 2}, name: Tab$(i), Rect: {offset: [$(i * 200), 0]}, Image: {color: blue},
         TabButton: {tabImage: ., tabContent: Page$(i)}, children: [{name: Page$(i), active: false}]})");
    group->OnTabChange.Add(Noting("change "));
    engine.Frames();
    // Tab1 stands 200 right of the screen's centre, at 640 + 200 = 840. The second tap falls on
    // the open tab and must not close its page.
    for (int i = 0; i < 2; ++i) TapAt(engine, {840, 360});
    EXPECT_EQ(notes, "change change ");
    EXPECT_TRUE(FindObject("Page1") && !FindObject("Page0"));
    EXPECT_EQ(TestEngine::Find<Image>("Tab0")->GetColor().Hex(), "#0000ffff");
}

TEST_F(SharedWidgets, ANoticeStartsOverAndAFadeCallsBackInTheDark) {
    const auto notice = OnCanvas<PopUpText>(
        "{Rect: {}, PopUpText: {collectedMoneyText: Label, moveDistance: 100}, children: [{name: Label, Text: {}}]}");
    const Transform& label = FindObject("Label")->transform();
    for (const char* text : {"+5", "+7"}) {
        // "+7" arrives while "+5" is still rising. A fresh rise of 100 stands at 75 after 0.75 s,
        // so one that went on from the first text would miss the mark.
        notice->ShowText(text);
        engine.Run(0.75f);
        EXPECT_NEAR(label.LocalPosition().y, 75, 1);
        EXPECT_TRUE(ShowsText(text));
    }
    engine.Run(1);
    EXPECT_FALSE(ShowsText("+7"));

    const auto fade =
        OnCanvas<ScreenFade>("{ScreenFade: {fadeImage: Dark}}, {name: Dark, active: false, Image: {color: clear}}");
    fade->FadeInOut(1, 1, Noting("dark "), Noting("clear"));
    engine.Run(0.5f);
    EXPECT_EQ(notes, "dark ");
    engine.Run(0.5f);
    EXPECT_EQ(notes, "dark clear");
    EXPECT_FALSE(FindObject("Dark"));
}

TEST_F(SharedWidgets, ATitleInTheWorldTurnsUprightToBeReadFromTheCamera) {
    const auto camera = TestEngine::Spawn("{tag: MainCamera, Camera: {}}");
    TestEngine::Spawn("{template: course/skid_pad, with: {radius: 20}}");
    const Transform& words = FindObject("Words")->transform();
    for (const Vec3 eye : {Vec3{60, 2, 0}, Vec3{0, 40, -60}, Vec3{-5, 2, 40}}) {
        SCOPED_TRACE(eye.x);
        camera->transform().SetPosition(eye);
        engine.Frames();
        // The height is dropped below because the words turn about the vertical only, even for the
        // eye 40 up. The bound -0.999 allows about 2.6 degrees of error.
        const Vec3 toEye = eye - words.Position();
        // A world text is read looking along its forward.
        EXPECT_LT(Dot(Normalized(Vec3{toEye.x, 0, toEye.z}), words.Forward()), -0.999f);
        EXPECT_NEAR(words.Forward().y, 0, 1e-4f);
    }
}

TEST_F(SharedWidgets, AGlareCrossesItsButtonEveryTwoSecondsUntilTheButtonGoes) {
    OnCanvas<Button>(R"({name: Play, template: ui/kit/button, ButtonGlareAnimation: {glare: Glare},
        children: [{name: Glare, Rect: {size: 20}, Image: {}}]})");
    const RectTransform& glare = *FindObject("Glare")->GetComponent<RectTransform>();
    engine.Frames();
    EXPECT_LT(glare.AnchoredPosition().x, -300);
    // The glare has crossed by 0.85 s and rests at 360. At 2.05 s the next lap has begun, so it is
    // back on the left.
    engine.Run(0.85f);
    EXPECT_EQ(glare.AnchoredPosition(), Vec2(360, -2));
    engine.Run(1.2f);
    EXPECT_LT(glare.AnchoredPosition().x, 0) << "the next lap";

    FindObject("Play")->SetActive(false);
    engine.Run(3);
    // A plain FindObject skips inactive objects, hence the flag. The lap must start afresh in the
    // first frame, not after what was left of the old wait.
    FindObject("Play", Inactive::Include)->SetActive(true);
    engine.Frames();
    EXPECT_LT(glare.AnchoredPosition().x, 0) << "a lap at once on showing again";
}

}  // namespace
}  // namespace dentwell
