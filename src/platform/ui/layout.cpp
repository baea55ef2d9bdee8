/*
 * Re-arranges the parts of the UI whose layout has changed. MarkDirty queues objects in the run's
 * Pending state, and UpdateNow climbs from each to its outermost layout root and arranges that
 * tree, first across and then down. Enabled groups enlist themselves, so that added, removed or
 * toggled children are noticed without a call to MarkDirty. The hook settles everything once the
 * late updates are done.
 */
#include "platform/ui/layout.h"

#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/ui/ui_tree.h"

namespace dentwell {
namespace {

// A pass may resize what an earlier one measured; nested groups settle in two or three.
constexpr int kMostPasses = 8;
constexpr int kLayoutOrder = 50;  // after the camera rigs, which a canvas may hang from

struct Pending {
    std::vector<Ref<Transform>> changed;
    std::vector<Ref<LayoutGroup>> groups;
    std::uint64_t treeVersion = 0;
};

template <class T>
Ref<T> Enabled(const Entity& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// The outermost object whose layout depends on this one; empty when none does.
Ref<Transform> LayoutRoot(Ref<Transform> object) {
    while (object->Parent() && Enabled<LayoutGroup>(*object->Parent())) object = object->Parent();
    // The climb passes only through parents with an enabled group. An object that ends it with
    // neither a group nor a fitter has nothing to redo.
    return Enabled<LayoutGroup>(*object) || Enabled<ContentSizeFitter>(*object) ? object : nullptr;
}

// Works from the top down: the fitter sets the object's size before the group shares it out, and
// the group places its children before they arrange their own. The descent ends at a child without
// an enabled group, though that child's fitter still runs.
void Arrange(const Transform& object, int axis) {
    if (const auto fitter = Enabled<ContentSizeFitter>(object);
        fitter && (axis == 0 ? fitter->width : fitter->height)) {
        Vec2 size = fitter->rectTransform().Size();
        size[axis] = Layout::PreferredSize(fitter->rectTransform(), axis);
        fitter->rectTransform().SetSize(size);
    }
    if (const auto group = Enabled<LayoutGroup>(object)) {
        Guarded(*group, [&] { group->Arrange(axis); });
        for (const Transform* child : object.Children()) Arrange(*child, axis);
    }
}

void NoticeNewChildren(Pending& pending) {
    // Hashing each group's children is skipped while the tree's version stands still.
    if (std::exchange(pending.treeVersion, GameObject::TreeVersion()) == GameObject::TreeVersion()) return;
    for (const Ref<LayoutGroup>& group : pending.groups) {
        if (group && group->ChildrenChanged()) Layout::MarkDirty(*group);
    }
}

void Settle() {
    // Goes first, so that any size it changes is in place for the layout.
    UiTree::Get().FitScreen();
    Layout::UpdateNow();
}

const Hook kSettle{Phase::AfterLateUpdate, "layout", &Settle, kLayoutOrder};
const Registered<LayoutElement, ContentSizeFitter> kTypes;

}  // namespace

// Only queues. Marking an object twice is harmless, since UpdateNow lists each root once.
void Layout::MarkDirty(const Entity& changed) { RunState<Pending>().changed.emplace_back(changed.transform()); }

void Layout::UpdateNow() {
    Pending& pending = RunState<Pending>();
    NoticeNewChildren(pending);
    // Arranging may mark more objects, which the next pass takes up. Whatever is left after the
    // last pass stays queued for the next call.
    for (int pass = 0; pass < kMostPasses && !pending.changed.empty(); ++pass) {
        std::vector<Ref<Transform>> roots;
        for (const Ref<Transform>& object : pending.changed) {
            // A queued object may be gone by now, hence the check.
            const Ref<Transform> root = object ? LayoutRoot(object) : nullptr;
            if (root && std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
        }
        // Must be emptied before arranging; clearing it afterwards would lose the marks that
        // Arrange causes.
        pending.changed.clear();
        for (const Ref<Transform>& root : roots) {
            // Width is settled first because a height can depend on it, as with wrapped text.
            Arrange(*root, 0);
            Arrange(*root, 1);
        }
    }
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
    // Empty ranks below every number, so answers of empty, 40 and 25 give 40. A source that
    // answers 0 does count; the current size is used only when no source gives a number.
    std::optional<float> largest;
    for (const Ref<ILayoutSource>& source : rect.GetComponents<ILayoutSource>()) {
        if (source.As<Component>()->IsEnabled()) largest = std::max(largest, source->PreferredSize(axis));
    }
    return largest.value_or(rect.Size()[axis]);
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
    fields.Optional("flexible", flexible);
    fields.Optional("ignoreLayout", ignoreLayout);
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
}

void ContentSizeFitter::OnEnable() {
    UiElement::OnEnable();
    Layout::MarkDirty(*this);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("childAlignment", childAlignment);
}

// The hash takes in the number of children and the active ones, so hiding a child changes it too.
// The new hash is stored at once: a second call without a change returns false.
bool LayoutGroup::ChildrenChanged() {
    std::uint64_t hash = transform().ChildCount();
    for (const Transform* child : transform().Children()) {
        if (child->gameObject().ActiveSelf()) hash = HashWith(hash, *child);
    }
    return std::exchange(childrenHash, hash) != hash;
}

void LayoutGroup::OnEnable() {
    UiElement::OnEnable();
    // NoticeNewChildren looks only at the groups in this list, so OnDisable has to take this one
    // out again.
    RunState<Pending>().groups.emplace_back(this);
    Layout::MarkDirty(*this);
}

void LayoutGroup::OnDisable() {
    UiElement::OnDisable();
    std::erase(RunState<Pending>().groups, Ref(this));
}

// The pointers are bare and don't keep the children alive, so use them at once and don't store
// them.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const Transform* child : transform().Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (rect && child->gameObject().ActiveSelf() && !(element && element->ignoreLayout)) {
            children.push_back(rect.Get());
        }
    }
    return children;
}

// Position counts from the left edge or down from the top, and the other axis is left alone.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Anchors anchors{child.AnchorMin(), child.AnchorMax()};
    Vec2 place = child.AnchoredPosition();
    Vec2 delta = child.SizeDelta();
    const Vec2 pivot = child.Pivot();
    // Both anchors collapse onto 0 for the left or 1 for the top, which makes the size delta the
    // size itself.
    anchors.min[axis] = anchors.max[axis] = static_cast<float>(axis);
    // Up is positive, so the vertical place is negated: position 10, size 40 and a pivot of 0.5
    // give -30.
    place[axis] = axis == 0 ? position + size * pivot.x : -position - size * (1 - pivot.y);
    delta[axis] = size;
    child.Place(anchors, place, delta, pivot);
}

// Where the content begins. In a width of 200 with 10 of padding each side, content of 120 leaves
// 60 to spare, so centred it starts at 40. Content that is too large makes the spare negative, and
// centred it sticks out evenly past the padding.
float LayoutGroup::StartOffset(int axis, float size) const {
    const float spare = rectTransform().Size()[axis] - padding.Total()[axis] - size;
    const Vec2 alignment = AnchorPoint(childAlignment);
    // The alignment's y counts upwards but the offset counts down from the top, hence the flip.
    return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

}  // namespace dentwell
