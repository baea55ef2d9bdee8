/*
 * Finds labels and controls on the screen and works them through the input feed. ShownGraphics()
 * flattens the UI tree, ControlsOf() groups the graphics by the object that would get their press,
 * and Candidates() ranks those groups against a target. PointOn() then asks the event system
 * whether a press would really arrive. Nothing is cached between calls, so Tap() sees the UI
 * afresh each time round its loop, and time passes only through the caller's `frame`.
 */
#include "platform/ui/ui_probe.h"

#include "platform/core/text.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/planar.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/utf8.h"

namespace dentwell::UiProbe {
namespace {

// Applied to the product of the group alphas, and separately to a label's own alpha.
constexpr float kFaintest = 0.01f;
constexpr float kStill = 1.5f;  // pixels a frame
/// Shares of a control's rectangle; the outer ones find a backdrop round its dialog.
constexpr std::array<Vec2, 5> kTapPlaces{{{0.5f, 0.5f}, {0.04f, 0.5f}, {0.96f, 0.5f}, {0.5f, 0.96f}, {0.5f, 0.04f}}};

/// A graphic that no canvas group has faded out.
struct Shown {
    Ref<Graphic> graphic;
    Ref<GameObject> control;
    std::string text;
    // Whether some of its area is left after cutting by the screen and the masks above it.
    bool inView = false;
};

// The graphics that share one press target, with their texts in drawing order.
struct Control {
    Ref<GameObject> object;
    std::vector<std::string> labels;
    bool inView = false;
};

std::vector<Shown> ShownGraphics() {
    UiTree& tree = UiTree::Get();
    // The rectangles are read below, so canvases and layout have to be brought up to date first.
    tree.FitScreen();
    Layout::UpdateNow();
    std::vector<Shown> shown;
    for (const UiTree::Layer& layer : tree.Layers()) {
        if (layer.InWorld()) continue;
        for (const UiTree::Item& item : layer.items) {
            // Inflating lets a rectangle without width or height still have an area to test.
            const Rect rect = Inflated(item.graphic->rectTransform().LocalRect(), Vec2(0.5f));
            Rect seen = Intersection(Affine::Of(item.graphic->transform()).BoxRound(rect), {{}, Screen::Size()});
            float alpha = 1;
            // Climbs from the item's innermost scope to the outermost. Group alphas multiply, so
            // 0.1 inside 0.05 gives 0.005 and counts as hidden, though neither does alone. Each
            // mask narrows the visible part by its screen rectangle.
            for (int i = item.scope; i != UiTree::kNoScope; i = tree.Scopes()[i].parent) {
                const UiTree::Scope& scope = tree.Scopes()[i];
                if (scope.group) alpha *= scope.group->Alpha();
                if (scope.mask) seen = Intersection(seen, scope.mask->rectTransform().ScreenRect());
            }
            // Faded graphics are dropped, but those out of view stay in the list with `inView`
            // false, because Tap() has to find a control before it can scroll to it.
            if (alpha < kFaintest) continue;
            // A graphic that is itself transparent loses its text but keeps its control, so an
            // invisible press area can still be found.
            const Ref<Text> label = item.graphic->Alpha() < kFaintest ? nullptr : item.graphic.As<Text>();
            shown.push_back({item.graphic, EventSystem::PressTarget(item.graphic->gameObject()),
                             label ? label->PlainText() : "", HasArea(seen)});
        }
    }
    return shown;
}

std::vector<Control> ControlsOf(const std::vector<Shown>& shown) {
    std::vector<Control> controls;
    for (const Shown& one : shown) {
        if (!one.control) continue;
        auto control = std::ranges::find(controls, one.control, &Control::object);
        // The search ended at end(), so this appends, and controls keep the order in which their
        // first graphic is drawn.
        if (control == controls.end()) control = controls.insert(control, {one.control});
        if (!one.text.empty()) control->labels.push_back(one.text);
        control->inView |= one.inView;
    }
    return controls;
}

/// Labels are often set in capitals, and a script says what it sees.
std::u32string Folded(std::string_view text) {
    std::u32string letters = DecodeUtf8(Trim(text));
    std::ranges::transform(letters, letters.begin(), &UpperCase);
    return letters;
}

// Both sides are trimmed and folded, and a blank `part` is found in any label.
bool Reads(std::string_view label, std::string_view part) {
    return Folded(label).find(Folded(part)) != std::u32string::npos;
}

/// Each name of the path is that of the next object up, or of one further up.
bool HasPath(const Entity& object, std::string_view path) {
    // The last name must be the object's own; after that, objects between may be skipped.
    // "Menu/Buy" fits Canvas/Menu/Row/Buy: Buy matches, Row is passed over, Menu empties the list.
    // Names left over at the root mean no match.
    std::vector<std::string_view> names = Split(path, '/');
    if (object.Name() != names.back()) return false;
    for (Ref<Transform> at = object.transform(); at && !names.empty(); at = at->Parent()) {
        if (at->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

// Starts at the parent, so the object's own name does not count here.
bool LiesWithin(const Entity& object, std::string_view path) {
    const Ref<Transform> parent = object.transform().Parent();
    return parent && (HasPath(*parent, path) || LiesWithin(*parent, path));
}

// Best first. Candidates() relies on this order, since its map is sorted by it.
enum class Match { Name, Label, Within, PartOfLabel, None };

// For "Play" with By::Either, a control named Play gives Name, one labelled "PLAY" gives Label,
// one below an object named Play gives Within, and one labelled "Play again" gives PartOfLabel.
Match MatchOf(const Control& control, const Target& target) {
    const bool byName = target.by != Target::By::Label;
    const auto anyLabel = [&](const auto& test) {
        return target.by != Target::By::Name && std::ranges::any_of(control.labels, test);
    };
    if (byName && HasPath(*control.object, target.wanted)) return Match::Name;
    if (anyLabel([&](const std::string& label) { return Folded(label) == Folded(target.wanted); })) return Match::Label;
    if (byName && LiesWithin(*control.object, target.wanted)) return Match::Within;
    return anyLabel([&](const std::string& label) { return Reads(label, target.wanted); }) ? Match::PartOfLabel
                                                                                           : Match::None;
}

/// The controls that match best.
std::vector<Ref<GameObject>> Candidates(const Target& target) {
    std::map<Match, std::vector<Ref<GameObject>>> ranked;
    for (const Control& control : ControlsOf(ShownGraphics()))
        ranked[MatchOf(control, target)].push_back(control.object);
    // Without this, controls that do not match at all would be returned when nothing better
    // exists.
    ranked.erase(Match::None);
    return ranked.empty() ? std::vector<Ref<GameObject>>() : ranked.begin()->second;
}

// A control without a Selectable counts as switched on.
bool IsSwitchedOff(const GameObject& control) {
    const Ref<Selectable> selectable = control.GetComponent<Selectable>();
    return selectable && !selectable->IsInteractable();
}

// Tries several places because something may lie over the centre. A rectangle at (100, 200) of
// size (200, 50) is tried at (200, 225), (108, 225), (292, 225), (200, 248) and (200, 202); a
// place counts if it is on the screen and its press would go to this control.
std::optional<Vec2> PointOn(GameObject& control) {
    if (IsSwitchedOff(control)) return std::nullopt;
    const Rect rect = RectTransform::Of(control).ScreenRect();
    for (const Vec2 share : kTapPlaces) {
        const Vec2 point = rect.min + rect.size * share;
        if (Rect{{}, Screen::Size()}.Contains(point) &&
            EventSystem::PressTarget(EventSystem::Raycast(point)) == &control)
            return point;
    }
    return std::nullopt;
}

void ScrollIntoView(const GameObject& control) {
    // Lists may be nested, so each one above the control is looked at. One that does not hold the
    // control in its content, or already shows its centre, is left alone.
    for (const Ref<ScrollRect>& list : control.GetComponentsInParent<ScrollRect>()) {
        const RectTransform& rect = RectTransform::Of(control);
        const bool listed = list->content && control.transform().IsChildOf(list->content->transform());
        if (listed && !list->Viewport().ContainsScreenPoint(rect.ScreenRect().Center())) list->ScrollTo(rect);
    }
}

// Explains the first candidate only, and checks in the order in which a tap would fail: not found,
// switched off, then covered or out of reach.
std::string WhyNot(const Target& target) {
    const std::vector<Ref<GameObject>> candidates = Candidates(target);
    if (candidates.empty()) return "no such control is shown";
    const GameObject& control = *candidates.front();
    if (IsSwitchedOff(control)) return control.Path() + " is not interactable";
    const Ref<GameObject> hit = EventSystem::Raycast(RectTransform::Of(control).ScreenRect().Center());
    return hit ? hit->Path() + " would get the press" : control.Path() + " takes no pointers where it is";
}

}  // namespace

std::vector<Entry> Visible() {
    const std::vector<Shown> shown = ShownGraphics();
    std::vector<Control> controls = ControlsOf(shown);
    std::vector<Entry> entries;
    for (const Shown& one : shown) {
        const auto control = std::ranges::find(controls, one.control, &Control::object);
        // The exchange clears the flag, so a control is listed once, at the first of its graphics,
        // however many it has.
        if (control != controls.end() && std::exchange(control->inView, false)) {
            std::string text;
            for (const std::string& label : control->labels) text += (text.empty() ? "" : " ") + label;
            entries.push_back(
                {one.control, text, RectTransform::Of(*one.control).ScreenRect(), PointOn(*one.control).has_value()});
        }
        // A label inside a control gets an entry of its own besides the control's, unless the text
        // sits on the control object itself.
        if (one.inView && !one.text.empty() && one.control != &one.graphic->gameObject()) {
            entries.push_back({one.graphic->gameObject(), one.text, one.graphic->rectTransform().ScreenRect()});
        }
    }
    return entries;
}

bool ShowsText(std::string_view text) {
    // Labels are tested one by one, so a phrase split over two of them is not found.
    return std::ranges::any_of(
        ShownGraphics(), [&](const Shown& one) { return one.inView && !one.text.empty() && Reads(one.text, text); });
}

std::optional<Vec2> TapPoint(const Target& target) {
    for (const Ref<GameObject>& control : Candidates(target)) {
        if (std::optional<Vec2> point = PointOn(*control)) return point;
    }
    return std::nullopt;
}

void Tap(const Target& target, float timeoutSeconds, const RunFrame& frame) {
    const float deadline = Time::UnscaledNow() + timeoutSeconds;
    // A tap needs points from two successive rounds less than `kStill` apart: a panel sliding 40
    // pixels a frame is waited for, one creeping by 1 is tapped. Past the deadline any point will
    // do, and having none throws. A round without a point empties `before`, so the wait for
    // stillness starts over.
    for (std::optional<Vec2> before;; frame()) {
        const std::optional<Vec2> point = TapPoint(target);
        const bool late = Time::UnscaledNow() > deadline;
        if (point && (late || (before && Distance(*before, *point) < kStill))) return TapAt(*point, frame);
        if (late) throw Error("cannot tap \"{}\": {}", target.wanted, WhyNot(target));
        before = point;
        if (point) continue;
        // No point was found, so the control may be scrolled away. The first candidate that is
        // switched on is brought into view, and the next round looks again.
        const std::vector<Ref<GameObject>> candidates = Candidates(target);
        const auto usable = std::ranges::find_if(candidates, [](const auto& one) { return !IsSwitchedOff(*one); });
        if (usable != candidates.end()) ScrollIntoView(**usable);
    }
}

void TapAt(Vec2 point, const RunFrame& frame) { Drag(point, point, 0, frame); }

// The press gets a frame of its own before anything moves. With 0.4 seconds and frames of 0.1, `t`
// grows by 0.25 and there are four moves; with 0 seconds the loop is skipped, which makes a tap.
// The release is at `to` in either case.
void Drag(Vec2 from, Vec2 to, float seconds, const RunFrame& frame) {
    InputFeed::PointerDown(Input::kMouseFinger, from);
    frame();
    for (float t = 0; seconds > 0 && t < 1; frame()) {
        t += Time::UnscaledDelta() / seconds;
        InputFeed::PointerMove(Input::kMouseFinger, Lerp(from, to, t));
    }
    InputFeed::PointerUp(Input::kMouseFinger, to);
    InputFeed::MouseLeft();
    frame();
}

}  // namespace dentwell::UiProbe
