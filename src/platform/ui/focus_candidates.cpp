#include "platform/ui/focus_candidates.h"

#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus.h"
#include "platform/ui/keyed_control.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_tree.h"

namespace dentwell {
namespace {

constexpr float kTooBig = 0.6f;     // of the screen's area: a backdrop that takes clicks, not a control
constexpr float kAcrossWeight = 2;  // how much a step sideways costs beside a step ahead
constexpr std::array kArrowKeys{KeyCode::Up,    KeyCode::Down,    KeyCode::Left,    KeyCode::Right,
                                KeyCode::PadUp, KeyCode::PadDown, KeyCode::PadLeft, KeyCode::PadRight};

Ref<Selectable> ControlOf(const std::vector<UiTree::Scope>& scopes, int scope) {
    for (; scope != UiTree::kNoScope; scope = scopes[scope].parent) {
        if (scopes[scope].control) return scopes[scope].control;
    }
    return {};
}

bool Owns(const Selectable& control, const Ref<GameObject>& hit) {
    return hit && hit->transform().IsChildOf(control.transform());
}

enum class Reach { None, InView, ByScrolling };

/// Whether a finger could press it, or could once its list has scrolled it into view.
Reach ReachOf(const Selectable& control, const Rect& rect) {
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    const float middle = rect.Center().y;
    for (const float share : {0.5f, 0.2f, 0.8f}) {
        const Vec2 point(rect.min.x + rect.size.x * share, middle);
        if (screen.Contains(point) && Owns(control, EventSystem::Raycast(point))) return Reach::InView;
    }
    const Ref<ScrollRect> scroll = control.GetComponentInParent<ScrollRect>();
    if (!scroll) return Reach::None;
    const Ref<GameObject> list = EventSystem::Raycast(scroll->Viewport().ScreenRect().Center());
    return list && list->transform().IsChildOf(scroll->transform()) ? Reach::ByScrolling : Reach::None;
}

/// Whether an arrow key presses it, as the garage's car arrows: the arrows reach it past the edge of their row, and a
/// ring on it would only make Enter do what an arrow does. A way back stays, for the back key to find, as a map's
/// button that the pad's cross opens and that B closes again over the open map.
bool PressedByArrows(const Selectable& control) {
    const Ref<KeyedControl> keyed = control.GetComponent<KeyedControl>();
    if (!keyed || control.GetComponent<BackKey>()) return false;
    const InputState::Keys& keys = InputState::Get().ButtonNamed(keyed->Button()).keys;
    return std::ranges::any_of(kArrowKeys, [&](KeyCode key) { return keys[InputState::Index(key)]; });
}

Reach Takes(const Selectable& control, const Rect& rect) {
    const Vec2 screen(Screen::Size());
    if (!control.IsActiveAndEnabled() || !control.IsInteractable() || dynamic_cast<const Scrollbar*>(&control) ||
        PressedByArrows(control) || control.GetComponent<NoFocusStop>()) {
        return Reach::None;
    }
    const bool sized = rect.size.x > 1 && rect.size.y > 1 && rect.size.x * rect.size.y < kTooBig * screen.x * screen.y;
    return sized ? ReachOf(control, rect) : Reach::None;
}

/// The nearest row, column, grid or `FocusGroup` that holds it.
const Transform* GroupOf(const Selectable& control) {
    for (const Transform* at = control.transform().Parent().Get(); at; at = at->Parent().Get()) {
        const GameObject& object = at->gameObject();
        if (object.GetComponent<LayoutGroup>() || object.GetComponent<FocusGroup>()) return at;
    }
    return nullptr;
}

/// Whether the arrow goes across the line that the group lays out, as Right does in a column: its own controls lie
/// above and below each other, so none of them is that way, however far its rows reach out.
bool AcrossLine(const Transform* group, Vec2 towards) {
    if (!group) return false;
    const GameObject& object = group->gameObject();
    return towards.x != 0 ? static_cast<bool>(object.GetComponent<VerticalLayoutGroup>())
                          : static_cast<bool>(object.GetComponent<HorizontalLayoutGroup>());
}

/// Lower is nearer; empty when `to` does not lie that way.
std::optional<float> Cost(const Rect& from, const Rect& to, Vec2 towards) {
    const Vec2 across(towards.y, -towards.x);
    const auto halfAlong = [](const Rect& rect, Vec2 axis) { return Dot(rect.size, glm::abs(axis)) / 2; };
    const float ahead = Dot(to.Center() - from.Center(), towards);
    // Its back edge must lie past the middle of `from`, or a neighbour in the same row would count as above it.
    const float backEdge = Dot(to.Center(), towards) - halfAlong(to, towards);
    if (ahead <= 0 || backEdge < Dot(from.Center(), towards)) return std::nullopt;
    const float gapAhead = std::max(0.0f, ahead - halfAlong(from, towards) - halfAlong(to, towards));
    const float offset = std::abs(Dot(to.Center() - from.Center(), across));
    const float gapAcross = std::max(0.0f, offset - halfAlong(from, across) - halfAlong(to, across));
    // Sideways, a control must lie beside, within a row's height, not in a corner far above or below: Right at the end
    // of the bottom row goes nowhere rather than up to the top bar. Up and down may cross the screen to the next row.
    if (towards.x != 0 && gapAcross > std::max(from.size.y, to.size.y)) return std::nullopt;
    // Nor is one beside that shares none of its height and stands over it rather than past its edge: Right from the
    // last card of the menu's row does not climb to the button above that card's end.
    if (towards.x != 0 && gapAcross > 0 && gapAhead <= 0) return std::nullopt;
    return gapAhead + kAcrossWeight * gapAcross + 0.25f * offset + 0.1f * ahead;
}

}  // namespace

void FocusCandidates::Find(Scope scope) {
    UiTree& tree = UiTree::Get();
    const std::vector<UiTree::Scope>& scopes = tree.Scopes();
    all.clear();
    floor = 0;
    floorOwner = nullptr;
    std::size_t order = 0;
    for (const UiTree::Layer& layer : tree.Layers()) {
        if (layer.InWorld()) continue;
        for (const UiTree::Item& item : layer.items) {
            ++order;
            if (!item.graphic || item.IsCutOut()) continue;
            if (tree.IsBackdrop(item)) {
                floor = item.graphic->gameObject().Life().Id();
                floorOwner = item.graphic->transform().Parent();
                all.clear();
                continue;
            }
            const Ref<Selectable> control = ControlOf(scopes, item.scope);
            // A control's graphics come together, but for those after a control inside it.
            if (control && (all.empty() || all.back().control != control)) all.push_back({control, {}, order});
        }
    }
    heldPanel = scope == Scope::Menus && floor == 0;
    // Mostly no panel holds the keys, and a stick that steers must not walk up from every control to learn that.
    if (heldPanel && HoldsKeys::Enabled().empty()) {
        all.clear();
    } else if (heldPanel) {
        std::erase_if(all, [](const FocusCandidate& one) { return !one.control->GetComponentInParent<HoldsKeys>(); });
    }
    const bool keysOnly = scope == Scope::Hud && floor == 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto seenBefore = [&](const FocusCandidate& one) { return one.control == all[i].control; };
        if (std::any_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(i), seenBefore))
            all[i].control = nullptr;
    }
    std::erase_if(all, [keysOnly](FocusCandidate& candidate) {
        if (!candidate.control || (keysOnly && candidate.control->GetComponent<KeyedControl>())) return true;
        candidate.rect = candidate.control->rectTransform().ScreenRect();
        const Reach reach = Takes(*candidate.control, candidate.rect);
        candidate.inView = reach == Reach::InView;
        return reach == Reach::None;
    });
}

bool FocusCandidates::Has(const Ref<Selectable>& control) const {
    return control && std::ranges::any_of(all, [&](const FocusCandidate& one) { return one.control == control; });
}

Ref<Selectable> FocusCandidates::Largest() const {
    const auto key = [](const FocusCandidate& one) {
        return std::tuple(std::round(one.rect.size.x * one.rect.size.y), one.rect.Max().y, -one.rect.min.x);
    };
    std::optional<FocusCandidate> best;
    for (const FocusCandidate& candidate : all) {
        if (candidate.inView && (!best || key(*best) < key(candidate))) best = candidate;
    }
    return best ? best->control : nullptr;
}

Ref<Selectable> FocusCandidates::First() const {
    constexpr float kRowHeight = 24;  // pixels within which tops count as one row
    // A dialog's Close comes last, even where it stands first.
    const auto isBack = [](const FocusCandidate& one) {
        return static_cast<bool>(one.control->GetComponent<BackKey>());
    };
    const auto owned = [&](const FocusCandidate& one) {
        return !floorOwner || one.control->transform().IsChildOf(*floorOwner);
    };
    const bool anyOwned = std::ranges::any_of(all, [&](const FocusCandidate& one) { return one.inView && owned(one); });
    const auto considered = [&](const FocusCandidate& one) { return one.inView && (!anyOwned || owned(one)); };
    const bool onlyBack =
        std::ranges::all_of(all, [&](const FocusCandidate& one) { return !considered(one) || isBack(one); });
    const auto eligible = [&](const FocusCandidate& one) { return considered(one) && (onlyBack || !isBack(one)); };
    float top = std::numeric_limits<float>::lowest();
    for (const FocusCandidate& candidate : all) {
        if (eligible(candidate)) top = std::max(top, candidate.rect.Max().y);
    }
    std::optional<FocusCandidate> first;  // the leftmost of the top row
    for (const FocusCandidate& candidate : all) {
        if (eligible(candidate) && candidate.rect.Max().y >= top - kRowHeight &&
            (!first || candidate.rect.min.x < first->rect.min.x)) {
            first = candidate;
        }
    }
    return first ? first->control : nullptr;
}

Ref<Selectable> FocusCandidates::Nearest(const Selectable& from, Vec2 towards, Within within) const {
    const Transform* line = GroupOf(from);
    const bool across = AcrossLine(line, towards);
    const Transform* group = within == Within::Group ? line : nullptr;
    if (within == Within::Group && (!group || across)) return {};
    const Rect origin = from.rectTransform().ScreenRect();
    Ref<Selectable> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const FocusCandidate& candidate : all) {
        if (candidate.control.Get() == &from) continue;
        if (group ? !candidate.control->transform().IsChildOf(*group) : !candidate.inView) continue;
        if (across && candidate.control->transform().IsChildOf(*line)) continue;
        const std::optional<float> cost = Cost(origin, candidate.rect, towards);
        if (cost && *cost < bestCost) {
            bestCost = *cost;
            best = candidate.control;
        }
    }
    if (best && group && towards.y == 0 && group->gameObject().GetComponent<FocusGroup>()) {
        // A loose group is a row only past what stands between its controls: a button beside them, between two of
        // them, comes first, as a mode's own button between the top bar's Back and its language.
        const Ref<Selectable> any = Nearest(from, towards, Within::Screen);
        const auto ahead = [&](const Ref<Selectable>& control) {
            const auto found = std::ranges::find(all, control, &FocusCandidate::control);
            return (found->rect.Center().x - origin.Center().x) * towards.x;
        };
        if (any && !any->transform().IsChildOf(*group) && ahead(any) < ahead(best)) return any;
    }
    return best;
}

Ref<Selectable> FocusCandidates::Closest(Vec2 point) const {
    Ref<Selectable> best;
    float nearest = std::numeric_limits<float>::max();
    for (const FocusCandidate& candidate : all) {
        const float distance = Distance(candidate.rect.Center(), point);
        if (candidate.inView && distance < nearest) {
            nearest = distance;
            best = candidate.control;
        }
    }
    return best;
}

Ref<Selectable> FocusCandidates::Start() const {
    for (auto candidate = all.rbegin(); candidate != all.rend(); ++candidate) {
        if (candidate->inView && candidate->control->GetComponent<FocusStart>()) return candidate->control;
    }
    return {};
}

Ref<Selectable> FocusCandidates::TopmostBackKey() const {
    Ref<Selectable> fallback;
    for (auto candidate = all.rbegin(); candidate != all.rend(); ++candidate) {
        const Ref<BackKey> back = candidate->control->GetComponent<BackKey>();
        if (back && !back->fallback) return candidate->control;
        if (back && !fallback) fallback = candidate->control;
    }
    return fallback;
}

}  // namespace dentwell
