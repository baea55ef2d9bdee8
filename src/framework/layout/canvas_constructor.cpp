/*
 * Builds user interface trees in code: the Add methods make a child rectangle under the given
 * parent, add components to it and return the part that the caller goes on working with. Controls
 * are layered in the same order, a plate with an image first, then a caption that fills it, then
 * the component that reacts to input. Sizes add to what the anchors span, so a zero along
 * stretched anchors means the parent's full extent. The static methods keep no state; an instance
 * holds just the root that its constructor made.
 */
#include "framework/layout/canvas_constructor.h"

#include "framework/hosts/service_container.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dentwell::Zelq {
namespace {

// Channels run from 0 to 255 and alpha is fixed at 1, so Rgb(150, 220, 160) gives about {0.59,
// 0.86, 0.63, 1}.
constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

constexpr Color kControlColor = Rgb(190, 200, 200);
constexpr Color kOnColor = Rgb(150, 220, 160);
constexpr Color kOffColor = Rgb(215, 160, 160);
constexpr Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};
// Both anchors lie on the parent's top edge, one at each corner, so a width of 0 spans the parent
// while the height is taken as it is.
constexpr Anchors kAlongTop{{0, 1}, {1, 1}};
constexpr Vec2 kTopPivot{0.5f, 1};
constexpr Vec2 kMiddlePivot{0.5f};

template <class T>
T& Add(RectTransform& rect) {
    return *rect.gameObject().AddComponent<T>();
}

template <class Group>
Group& AddLine(RectTransform& rect) {
    Group& group = Add<Group>(rect);
    group.childWidth = group.childHeight = ChildSize::Fill;
    return group;
}

RectTransform& AddPlate(std::string name, RectTransform& parent, Color color) {
    RectTransform& rect = CanvasConstructor::AddObject(std::move(name), parent);
    Add<Image>(rect).SetColor(color);
    return rect;
}

Text& AddCaption(RectTransform& control, std::string label) {
    Text& text = CanvasConstructor::AddText(control, kFillParent);
    text.SetText(std::move(label));
    return text;
}

}  // namespace

CanvasConstructor::CanvasConstructor(std::string name)
    : CanvasConstructor(std::move(name), ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(std::string name, RectTransform& canvasRect)
    : baseTran(AddObject(std::move(name), canvasRect)) {
    // Set in the body because baseObject is declared before baseTran: in the initializer list it
    // would be built first, from a baseTran that does not exist yet.
    baseObject = baseTran->gameObject();
}

RectTransform& CanvasConstructor::CreateCanvas(std::string name, RenderMode mode, int sortingOrder) {
    const Ref<Canvas> canvas = Canvas::Create(std::move(name), sortingOrder);
    canvas->SetMode(mode);
    return canvas->rectTransform();
}

RectTransform& CanvasConstructor::CreateSimpleCanvas() {
    constexpr int kBelowScenes = -500;
    return Canvas::Create("SimpleCanvas", kBelowScenes, Vec2(700))->rectTransform();
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent) {
    return *RectTransform::Create(std::move(name), parent.transform());
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent, Anchors anchor, Rect rect,
                                            Vec2 pivot) {
    RectTransform& added = AddObject(std::move(name), parent);
    added.Place(anchor, rect.min, rect.size, pivot);
    return added;
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent) {
    RectTransform& row = AddObject("Horizontal", parent);
    auto& group = AddLine<HorizontalLayoutGroup>(row);
    group.spacing = 10;
    group.padding = Insets::All(5);
    return row;
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent, float height, float positionY) {
    RectTransform& row = AddHorizontal(parent);
    // The pivot sits on the row's top edge, so with a positionY of 40 and a height of 30 the row
    // reaches from 40 to 70 below the parent's top.
    row.Place(kAlongTop, {0, -positionY}, {0, height}, kTopPivot);
    return row;
}

RectTransform& CanvasConstructor::AddVertical(RectTransform& parent) {
    RectTransform& column = AddObject("Vertical", parent);
    AddLine<VerticalLayoutGroup>(column);
    return column;
}

Text& CanvasConstructor::AddText(RectTransform& parent, Anchors anchor, Rect rect, Vec2 pivot) {
    Text& text = Add<Text>(AddObject("Text", parent, anchor, rect, pivot));
    text.SetBestFit(true);
    text.SetColor(kBlack);
    text.SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

// The default height of 0 with kFillParent matches the parent exactly, while with anchors that
// meet vertically the height is the whole height of the text.
Text& CanvasConstructor::AddText(RectTransform& parent, Anchors anchor, float height) {
    return AddText(parent, anchor, {{}, {0, height}}, kMiddlePivot);
}

Text& CanvasConstructor::AddText(std::string label, RectTransform& parent, float height, float positionY) {
    Text& text = AddText(parent, kAlongTop, {{0, -positionY}, {0, height}}, kTopPivot);
    text.SetText(std::move(label));
    return text;
}

Button& CanvasConstructor::AddButton(RectTransform& parent, std::string label, Action onClick) {
    RectTransform& plate = AddPlate("Button", parent, kControlColor);
    AddCaption(plate, std::move(label));
    Button& button = Add<Button>(plate);
    button.onClick.Add(std::move(onClick));
    return button;
}

Toggle& CanvasConstructor::AddToggle(RectTransform& parent, std::string label, bool isOn,
                                     Callback<ChangeToggle&, bool> onChange) {
    RectTransform& plate = AddPlate("Toggle", parent, kControlColor);
    ChangeToggle& change = Add<ChangeToggle>(plate);
    change.background = Add<Image>(AddObject("Flag", plate));
    change.label = AddCaption(plate, std::move(label));
    change.toggle = Add<Toggle>(plate);
    change.toggle->SetIsOnWithoutNotify(isOn);
    change.toggle->onValueChanged.Add(&change, &ChangeToggle::OnChange);
    // The state was set without notice, so the flag has to be placed by hand. This comes before
    // the caller's callback is added, which would otherwise be raised for the first state.
    change.OnChange(isOn);
    change.OnChangeEvent.Add(std::move(onChange));
    return *change.toggle;
}

void CanvasConstructor::ChangeToggle::OnChange(bool on) {
    // On puts the flag over the left half, from 0 to 0.5 of the width, and off over the right
    // half, from 0.5 to 1.
    const float left = on ? 0 : 0.5f;
    background->rectTransform().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->SetColor(on ? kOnColor : kOffColor);
    OnChangeEvent.Raise(*this, on);
}

RectTransform& CanvasConstructor::AddRectView(RectTransform& parent, float contentHeight) {
    RectTransform& view = AddPlate("RectView", parent, kViewColor);
    view.Place(kFillParent, {}, {}, kTopPivot);
    Add<Mask>(view);
    // The content hangs from the view's top and takes its width, so whatever contentHeight has
    // beyond the view's height lies below the mask's edge until it is scrolled up.
    RectTransform& content = AddObject("Content", view, kAlongTop, {{}, {0, contentHeight}}, kTopPivot);
    ScrollRect& scroll = Add<ScrollRect>(view);
    scroll.horizontal = false;
    scroll.content = content;
    return content;
}

InputField& CanvasConstructor::AddInputField(RectTransform& parent) {
    RectTransform& plate = AddPlate("InputField", parent, kWhite);
    Text& text = AddCaption(plate, {});
    // Typed markup is then shown as plain characters instead of styling the text.
    text.SetRichText(false);
    return *plate.gameObject().AddComponent<InputField>([&](InputField& field) { field.textComponent = text; });
}

}  // namespace dentwell::Zelq
