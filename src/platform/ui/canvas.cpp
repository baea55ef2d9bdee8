/*
 * Places a canvas on the screen or under another canvas. `FindPlace` looks up the enclosing canvas
 * after loading, enabling, or a change of parent or mode, and forces a new fit; `FitScreen`
 * otherwise does work only when the screen or the transform has changed. The scale comes from the
 * outermost canvas.
 */
#include "platform/ui/canvas.h"

#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/planar.h"
#include "platform/ui/ui_tree.h"

namespace dentwell {

Ref<Canvas> Canvas::Create(std::string name, int sortingOrder, Vec2 referenceResolution) {
    return GameObject::Create(std::move(name))->AddComponent<Canvas>([&](Canvas& canvas) {
        canvas.sortingOrder = sortingOrder;
        canvas.referenceResolution = referenceResolution;
    });
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("renderMode", renderMode);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("referenceResolution", referenceResolution);
    fields.Optional("worldCamera", worldCamera);
}

void Canvas::SetMode(RenderMode mode) {
    renderMode = mode;
    FindPlace();
}

// Without an order of its own, a canvas takes that of the nearest enclosing canvas that has one,
// and 0 if none does.
int Canvas::SortingOrder() const { return sortingOrder.value_or(outer ? outer->SortingOrder() : 0); }

void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
    UiTree::Get().Invalidate();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1;
    // A screen of 1600 by 720 against 1280 by 720 gives ratios of 1.25 and 1; the smaller, 1, is
    // taken, and the canvas becomes 1600 units wide.
    return ShorterSide(Vec2(glm::max(Screen::Size(), 1)) / root.referenceResolution);
}

const Canvas& Canvas::RootCanvas() const { return outer ? outer->RootCanvas() : *this; }

void Canvas::FitScreen() {
    if (outer || renderMode == RenderMode::WorldSpace) return;
    const glm::ivec2 screen = glm::max(Screen::Size(), 1);
    if (screen == fittedScreen && transform().Version() == fittedVersion) return;

    const float scale = ScaleFactor();
    const Ref<Transform> parent = transform().Parent();
    rectTransform().Place({}, {}, Vec2(screen) / scale);
    // Dividing by the parent's scale cancels it, so a canvas unit covers `scale` pixels under a
    // scaled plain parent too.
    transform().SetLocalScale(Vec3(scale) / (parent ? parent->WorldScale() : Vec3(1)));
    transform().SetWorldPose({Vec3(Vec2(screen) * 0.5f, 0), Quat()});
    fittedScreen = screen;
    // Read after the writes above, so that the next call does not take them for a change from
    // outside and fit again.
    fittedVersion = transform().Version();
}

void Canvas::OnLoaded() { FindPlace(); }

void Canvas::OnEnable() {
    UiElement::OnEnable();
    UiTree::Get().Enlist(*this);
    FindPlace();
}

void Canvas::OnDisable() {
    UiElement::OnDisable();
    UiTree::Get().Dismiss(*this);
}

void Canvas::OnParentChanged() { FindPlace(); }

void Canvas::FindPlace() {
    const Ref<Transform> parent = transform().Parent();
    outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    // Clearing the size makes `FitScreen` start over. A fitted size is at least 1 by 1, so zero
    // can only mean not fitted.
    const bool wasFitted = std::exchange(fittedScreen, {}) != glm::ivec2();
    // A canvas that was fitted to the screen and now sits in another drops its pixel scale and
    // fills its parent; one that was never fitted keeps its own rectangle.
    if (outer && wasFitted) {
        transform().SetLocalScale(Vec3(1));
        rectTransform().Place(kFillParent);
    }
    FitScreen();
    UiTree::Get().Invalidate();
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
    fields.Operation("SetShown", this, &CanvasGroup::SetShown);
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksRaycasts = shown;
}

void Mask::Describe(Fields& fields) { fields.Optional("radius", radius); }

const Registered<Canvas, CanvasGroup, Mask> kTypes;

}  // namespace dentwell
