/*
 * Places a rectangle from anchors, offset, size difference and pivot, and writes the outcome to
 * its transform's local position. The setters go through `Place` to `Apply`, which stores the
 * rectangle and, when it has changed, marks layout dirty and refreshes the rectangles below.
 * `writtenPlace` and `placedUnder` remember the last position and parent, so that a move made
 * directly on the transform can be taken into the offset. That has to happen before `Apply` writes
 * again, or the move is lost.
 */
#include "platform/ui/rect_transform.h"

#include "platform/prelude.h"
#include "platform/ui/layout.h"
#include "platform/ui/planar.h"

namespace dentwell {
namespace {

constexpr std::array<std::pair<std::string_view, Anchors>, 16> kPresets{{
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", kFillParent},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillX", {{0, 0.5f}, {1, 0.5f}}},
    {"FillY", {{0.5f, 0}, {0.5f, 1}}},
}};

/// One number, a pair or four, always as four.
Vec4 ReadFour(const Node& node) {
    if (node.IsList() && node.Items().size() == 4) {
        Vec4 four;
        ReadField(node, four);
        return four;
    }
    // A pair is used twice: as anchors, [0.5, 1] puts both corners at the middle of the top.
    Vec2 pair;
    ReadField(node, pair);
    return {pair, pair};
}

// An axis pinned to one edge gets its pivot there, so that it grows inwards; `TopLeft` gives (0,
// 1). Stretched or centred axes get 0.5.
float DefaultPivot(float min, float max) { return min == max && (min == 0 || min == 1) ? min : 0.5f; }

const Registered<RectTransform> kType{"Rect"};

}  // namespace

Vec2 AnchorPoint(TextAnchor anchor) {
    // Relies on the enumerators running in rows of three from the top left: value 5 is row 1,
    // column 2, hence (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2(column, 2 - row) * 0.5f;
}

void FieldCodec<Anchors>::Read(const Node& node, Anchors& value, const Reading&) {
    if (!node.IsString()) {
        const Vec4 four = ReadFour(node);
        value = {{four.x, four.y}, {four.z, four.w}};
        return;
    }
    std::string known;
    for (const auto& [name, anchors] : kPresets) {
        if (name == node.AsString()) {
            value = anchors;
            return;
        }
        known += fmt::format(" {}", name);
    }
    node.Fail("expected an anchor, one of:" + known);
}

void FieldCodec<Insets>::Read(const Node& node, Insets& value, const Reading&) {
    const Vec4 four = ReadFour(node);
    value = {four.x, four.y, four.z, four.w};
}

RectTransform& RectTransform::Of(const Entity& entity) {
    if (const Ref<RectTransform> present = entity.GetComponent<RectTransform>()) return *present;
    return *entity.gameObject().AddComponent<RectTransform>([](RectTransform& rect) { rect.Place(kFillParent); });
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    return Of(*GameObject::Create(std::move(name), parent));
}

void RectTransform::Describe(Fields& fields) {
    FollowTransform();  // a clone is to stand where the original has been moved to
    fields.Optional("anchor", anchors);
    fields.Optional("pivot", pivot);
    fields.Optional("size", sizeDelta);
    fields.Optional("offset", anchoredPosition);
    fields.Optional("margin", margin);
    fields.Optional("writtenPlace", writtenPlace);  // for clones, which may be moved before they wake
}

void RectTransform::OnLoaded() {
    if (!pivot) pivot = Vec2(DefaultPivot(anchors.min.x, anchors.max.x), DefaultPivot(anchors.min.y, anchors.max.y));
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] != anchors.max[axis]) {
            // With margins of 10 and 30, a pivot of 0.5 and a parent 200 wide, the size difference
            // is -40 and the offset gains -10: the width is 160, from 10 to 170.
            sizeDelta[axis] = -margin.Total()[axis];
            anchoredPosition[axis] += Lerp(margin.Low()[axis], -margin.High()[axis], (*pivot)[axis]);
        } else if (anchors.min[axis] == 0) {
            anchoredPosition[axis] += margin.Low()[axis];
        } else if (anchors.min[axis] == 1) {
            anchoredPosition[axis] -= margin.High()[axis];
        }
    }
    margin = {};
    Apply();
}

// While the transform is where it was written, the stored offset holds. Moved under the same
// parent, the difference is added: offset 20, written at 120, now at 150 gives 50. Moved under
// another parent, the offset is measured anew from its anchors.
Vec2 RectTransform::AnchoredPosition() const {
    if (!writtenPlace) return anchoredPosition;
    const Vec2 place = transform().LocalPosition();
    if (place == *writtenPlace) return anchoredPosition;
    if (transform().Parent() == placedUnder) return anchoredPosition + place - *writtenPlace;
    const Ref<RectTransform> parent = ParentRect();
    return parent ? place - AnchorOrigin(*parent) : anchoredPosition;
}

// The setters pass on `AnchoredPosition()` and not the field, which may lag behind a transform
// moved from outside.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Place({min, max}, AnchoredPosition(), sizeDelta, Pivot()); }
void RectTransform::SetPivot(Vec2 point) { Place(anchors, AnchoredPosition(), sizeDelta, point); }
void RectTransform::SetAnchoredPosition(Vec2 position) { Place(anchors, position, sizeDelta, Pivot()); }
void RectTransform::SetSizeDelta(Vec2 delta) { Place(anchors, AnchoredPosition(), delta, Pivot()); }

void RectTransform::SetSize(Vec2 newSize) {
    // `Size() - sizeDelta` is what the anchors contribute. At 160 with a difference of -40 that is
    // 200, so a size of 180 needs -20.
    if (newSize != Size()) SetSizeDelta(newSize - (Size() - sizeDelta));
}

void RectTransform::Place(Anchors newAnchors, Vec2 position, Vec2 delta, Vec2 newPivot) {
    anchors = newAnchors;
    anchoredPosition = position;
    sizeDelta = delta;
    pivot = newPivot;
    Apply();
}

// Until the first `Apply` nothing is stored, and the size is worked out from the parents.
Vec2 RectTransform::Size() const { return placed ? applied.size : SizeUnder(ParentRect().Get()); }

Vec2 RectTransform::SizeUnder(const RectTransform* parent) const {
    return parent ? parent->Size() * (anchors.max - anchors.min) + sizeDelta : sizeDelta;
}

Rect RectTransform::ScreenRect() const { return Affine::Of(transform()).BoxRound(LocalRect()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Affine::Of(transform()).Undo(screenPoint).value_or(Vec2());
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = Affine::Of(transform()).Undo(screenPoint);
    return local && LocalRect().Contains(*local);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<Transform> parent = transform().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorOrigin(const RectTransform& parent) const {
    const Rect area = parent.LocalRect();
    // Between stretched anchors the pivot picks the point. Anchors at the top right of a centred
    // 200 by 100 parent give (-100, -50) + (200, 100) = (100, 50).
    return area.min + area.size * glm::mix(anchors.min, anchors.max, Pivot());
}

void RectTransform::FollowTransform() {
    if (!writtenPlace) return;
    // First the offset, as it is found by comparing with the old `writtenPlace`.
    anchoredPosition = AnchoredPosition();
    writtenPlace = transform().LocalPosition();
}

void RectTransform::Refresh() {
    FollowTransform();
    Apply();
}

void RectTransform::Apply() {
    const Ref<RectTransform> parent = ParentRect();
    // Without a rectangle above, the transform stays where it is and only the size is applied.
    if (parent) {
        const Vec3 place(AnchorOrigin(*parent) + anchoredPosition, transform().LocalPosition().z);
        if (place != transform().LocalPosition()) transform().SetLocalPosition(place);
    }
    writtenPlace = transform().LocalPosition();
    placedUnder = transform().Parent().Get();

    const Vec2 size = SizeUnder(parent.Get());
    // Kept in local coordinates, whose origin is the pivot: 200 by 100 with pivot (0.5, 1) starts
    // at (-100, -100).
    const Rect before = std::exchange(applied, {-Pivot() * size, size});
    // A mere move ends here, as children are placed relative to this rectangle. The exchange
    // stands first so that `placed` is set whichever way the comparison goes.
    if (std::exchange(placed, true) && applied == before) return;
    Layout::MarkDirty(*this);
    RefreshBelow(transform());
}

void RectTransform::RefreshBelow(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        // A plain transform in between is passed through, since `ParentRect` also looks beyond it.
        // Rectangles not yet placed are left to their own `OnLoaded`.
        if (!rect) {
            RefreshBelow(*child);
        } else if (rect->placed) {
            rect->Refresh();
        }
    }
}

}  // namespace dentwell
