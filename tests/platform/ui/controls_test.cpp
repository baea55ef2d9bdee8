/*
 * Builds controls from markup, works them with simulated taps, drags, wheel turns and keys, and
 * then checks their values, the callbacks they sent and where their parts stand. The middle of the
 * screen is at 640, 360 and y grows upwards, so the list of 400 spans 440 to 840 across and 160 to
 * 560 in height.
 */
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_stage.h"

namespace dentwell {
namespace {

using testing::ElementsAre;

class UiControls : public UiStage {
protected:
    /// Twenty items of 100 units in a view of 400.
    ScrollRect& ShowList(bool vertical) {
        Show(fmt::format(R"([{{name: List, template: ui/kit/list, Rect: {{size: 400}}, with: {{vertical: {}, spacing: 0,
            padding: 0, items: [{{each: {{i: 20}}, name: Item$(i), template: ui/kit/button, Rect: {{size: 100}}}}]}}}}])",
                         vertical));
        return The<ScrollRect>("List");
    }
};

TEST_F(UiControls, AGroupKeepsOneToggleOn) {
    Show(R"([{name: Group, ToggleGroup: {}, children: [
        {name: A, template: ui/kit/toggle, with: {isOn: true}, Toggle: {group: Group}, Rect: {anchor: Top}},
        {name: B, template: ui/kit/toggle, Toggle: {group: Group}}]}])");
    std::vector<std::string> heard;
    for (const char* name : {"A", "B"}) {
        The<Toggle>(name).onValueChanged.Add([&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    }
    Tap(engine, "B");
    // Neither a tap on the toggle that is on nor setting it on again changes anything, so neither
    // is heard. The silent switch of A still turns B off, and that is silent as well.
    Tap(engine, "B");
    The<Toggle>("B").SetIsOn(true);
    The<Toggle>("A").SetIsOnWithoutNotify(true);
    EXPECT_THAT(heard, ElementsAre("A false", "B true"));
    EXPECT_FALSE(The<Toggle>("B").IsOn());
    EXPECT_FALSE(The<Toggle>("B").whenOn->ActiveSelf());
}

TEST_F(UiControls, ASliderTellsOnlyOfChangesThatAreNotSilent) {
    Show("[{name: Size, template: ui/kit/slider, with: {max: 4, whole: true}}]");
    Slider& slider = The<Slider>("Size");
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
    Drag(engine, kMiddle, {900, 100}, 0.5f);
    // 9 is cut to the maximum of 4. Lowering the maximum then pulls the value to 3 without a
    // report, and 1.2 is later rounded to 1.
    slider.SetValue(9);
    slider.SetMaxValue(3);
    EXPECT_EQ(slider.Value(), 3);
    slider.SetValueWithoutNotify(0);
    slider.SetValue(1.2f);
    EXPECT_THAT(heard, ElementsAre(2, 3, 4, 1));
    // 1 of 3 lies a sixth of the 290 unit track to the left of its middle.
    EXPECT_NEAR(MiddleOf("Handle").x, 640 - 290 / 6.0f, 0.1f);
}

TEST_F(UiControls, ADragScrollsAListAndClicksNothing) {
    ScrollRect& list = ShowList(false);
    PointerLog& item = Listen("Item2");
    Time::SetScale(0);
    Drag(engine, MiddleOf("Item2"), MiddleOf("Item0"));
    EXPECT_EQ(item.Take(), "down up ");
    const float released = list.HorizontalNormalizedPosition();
    // The drag covers two items, 200 of the 1600 units that can scroll: 2000 of items less the
    // view of 400.
    EXPECT_NEAR(released, 200 / 1600.0f, 0.015f);
    engine.Run(2);
    EXPECT_GT(list.HorizontalNormalizedPosition(), released + 0.05f) << "a fling carries on";

    list.SetHorizontalNormalizedPosition(0);
    Drag(engine, kMiddle, {1000, 360});
    engine.Run(2);
    EXPECT_EQ(BoxOf("Item0")[0], 440) << "it springs back from beyond its end";
}

TEST_F(UiControls, AListFollowsPositionWheelAndScrollbar) {
    ScrollRect& list = ShowList(true);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    // 0 is the far end, where the last item stands on the bottom of the view: 360 - 200 = 160.
    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(BoxOf("Item19")[1], 160);

    // The wheel event carries no position, so the pointer is put over the list first.
    InputFeed::PointerMove(Input::kMouseFinger, kMiddle);
    InputFeed::Wheel({0, 2});
    engine.Run(1);
    EXPECT_EQ(BoxOf("Item19")[1], -60);

    Drag(engine, MiddleOf("Handle"), {833, 700});
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-4f);

    PointerLog& item = Listen("Item12");
    Tap(engine, "Item12");
    EXPECT_EQ(item.Take(), "down up click ");
}

TEST_F(UiControls, APinFieldTakesDigitsAndHoldsTheKeyboard) {
    Show("[{name: Pin, template: ui/kit/input_field, with: {type: Pin, limit: 4}}]");
    InputField& field = The<InputField>("Pin");
    std::vector<std::string> entered;
    field.onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });
    // The field is not selected yet, so this key is lost.
    Type(engine, "9");
    Tap(engine, "Pin");
    // The letter is dropped and the 5 is over the limit, which leaves 1234; Backspace makes it
    // 123, shown as three dots.
    Type(engine, "1я2345");
    PressKey(engine, KeyCode::Backspace);
    EXPECT_EQ(field.textComponent->GetText(), "•••");

    InputFeed::Key(KeyCode::Escape, true);
    engine.Frames();
    // The field keeps Escape from the game. The edit ends with its text kept, and the 9 typed next
    // no longer reaches it.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Type(engine, "9");
    EXPECT_EQ(field.GetText(), "123");
    EXPECT_THAT(entered, ElementsAre("123"));
}

}  // namespace
}  // namespace dentwell
