/*
 * Flattens the canvases into layers of graphics and answers pointer queries from them. Layers() is
 * the gate: it rebuilds when marked stale or when the hash of the object tree differs. Rebuild()
 * starts a Collect() at each root canvas, which descends in drawing order and records groups,
 * masks and controls as scopes. Items point to scopes by index and scopes to their parents, so
 * both lists are rebuilt together. Raycasts run through the same lists backwards, from the topmost
 * graphic down.
 */
#include "platform/ui/ui_tree.h"

#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/ui/planar.h"

namespace dentwell {
namespace {

// False for an empty reference and for a canvas nested in another.
bool IsRoot(const Ref<Canvas>& canvas) { return canvas && canvas == &canvas->RootCanvas(); }

// Each object is folded in before and after its children, like a pair of brackets. A child C under
// B gives A B C C B A, but C beside B gives A B B C C A, so reparenting changes the hash. Inactive
// children are left out, so switching one on or off changes it too.
std::uint64_t HashBranch(std::uint64_t hash, const Transform& object) {
    hash = HashWith(hash, object);
    for (const Transform* child : object.Children()) {
        if (child->gameObject().ActiveSelf()) hash = HashBranch(hash, *child);
    }
    return HashWith(hash, object);
}

/// Where the camera's ray through a pixel meets a world canvas, in the canvas's space.
std::optional<Vec2> PointOnCanvas(const Canvas& canvas, Vec2 screenPoint) {
    if (!canvas.worldCamera) return std::nullopt;
    const Ray ray = canvas.worldCamera->ScreenPointToRay(screenPoint);
    const Vec3 from = canvas.transform().InverseTransformPoint(ray.origin);
    const Vec3 along = canvas.transform().InverseTransformVector(ray.direction);
    // The canvas is the plane z = 0. Equal signs mean that the ray leads away from it, and a zero
    // product that it runs along the plane or starts on it. From z = -5 with a slope of 2, the
    // division gives -2.5, and the point lies 2.5 steps along the ray.
    if (from.z * along.z >= 0) return std::nullopt;
    return from - along * (from.z / along.z);
}

}  // namespace

UiTree& UiTree::Get() { return RunState<UiTree>(); }

void UiTree::Enlist(Canvas& canvas) {
    // In order of creation, so that showing a canvas again does not lift it over its equals.
    const auto age = [](const Ref<Canvas>& one) { return one.Life().Id(); };
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Life().Id(), {}, age), canvas);
}

void UiTree::Dismiss(Canvas& canvas) { std::erase(canvases, Ref(canvas)); }

void UiTree::FitScreen() {
    for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
}

const std::vector<UiTree::Layer>& UiTree::Layers() {
    if (!stale && treeVersion == GameObject::TreeVersion()) return layers;
    // In a level the tree changes all the time, but seldom under a canvas.
    const std::uint64_t shape = ShapeHash();
    // The hash covers objects, their nesting and active flags. Other changes, such as a component
    // being switched on, reach this test through Invalidate().
    if (stale || shape != shapeHash) Rebuild();
    shapeHash = shape;
    // Stored even when nothing was rebuilt, so that the next call can return at the first check.
    treeVersion = GameObject::TreeVersion();
    stale = false;
    return layers;
}

std::uint64_t UiTree::ShapeHash() const {
    std::uint64_t hash = 0;
    for (const Ref<Canvas>& canvas : canvases) {
        if (IsRoot(canvas)) hash = HashBranch(hash, canvas->transform());
    }
    return hash;
}

void UiTree::Rebuild() {
    layers.clear();
    scopes.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!IsRoot(canvas)) continue;
        layers.push_back({canvas, canvas->SortingOrder()});
        Collect(canvas->transform(), layers.size() - 1, kNoScope, 0);
    }
    // World layers have false as their first key and sort ahead of screen layers, whatever their
    // order: (false, 5) comes before (true, 0). Being stable, the sort keeps equals as they were
    // collected. It has to wait until here because Collect() addresses layers by index.
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) { return std::pair(!layer.InWorld(), layer.order); });
}

void UiTree::Collect(const Transform& object, std::size_t layer, int scope, std::size_t parentStart) {
    // A copy, because adding a layer below may move the vector's contents.
    const Ref<Canvas> root = layers[layer].root;
    Scope own{.parent = scope, .worldCanvas = layers[layer].InWorld() ? &root->transform() : nullptr};
    std::vector<Ref<Graphic>> graphics;
    for (const Ref<UiElement>& element : object.GetComponents<UiElement>()) {
        if (const Ref<Canvas> canvas = element.As<Canvas>(); canvas && canvas != root) {
            // A disabled nested canvas drops its whole branch. One without its own order draws in
            // the current layer; one with its own order opens a new layer under the same root,
            // where item positions count from 0 again.
            if (!canvas->IsEnabled()) return;
            if (!canvas->HasOwnOrder()) continue;
            layers.push_back({root, canvas->SortingOrder()});
            layer = layers.size() - 1;
            parentStart = 0;
        }
        if (!element->IsActiveAndEnabled()) continue;
        if (const auto graphic = element.As<Graphic>()) graphics.push_back(graphic);
        if (const auto group = element.As<CanvasGroup>()) own.group = group;
        if (const auto mask = element.As<Mask>()) own.mask = mask;
        if (const auto control = element.As<Selectable>()) own.control = control;
    }
    if (own.group || own.mask || own.control) {
        scope = static_cast<int>(scopes.size());
        scopes.push_back(own);
    }
    // Graphics were gathered first because a canvas on the same object may have changed the layer.
    // They carry the parent's start, while the children are given this one.
    const std::size_t start = layers[layer].items.size();
    for (const Ref<Graphic>& graphic : graphics) {
        layers[layer].items.push_back({graphic, graphic.As<Image>(), scope, parentStart});
    }
    for (const Transform* child : object.Children()) {
        if (child->gameObject().ActiveSelf()) Collect(*child, layer, scope, start);
    }
}

Ref<GameObject> UiTree::Raycast(Vec2 screenPoint, const Transform* within) {
    // Layers() refreshes the lists before `layers` is indexed.
    for (std::size_t i = Layers().size(); i-- > 0;) {
        if (const Ref<GameObject> hit = Raycast(layers[i], screenPoint, within)) return hit;
    }
    return {};
}

bool UiTree::IsBackdrop(const Item& item) const {
    // On a screen of 1920 by 1080 the overlap must be at least 1843.2 by 1036.8.
    constexpr float kCoversScreen = 0.96f;  // of each side
    if (!item.graphic || !item.graphic->raycastTarget || item.IsCutOut()) return false;
    for (int scope = item.scope; scope != kNoScope; scope = scopes[scope].parent) {
        if (scopes[scope].group && !scopes[scope].group->BlocksRaycasts()) return false;
    }
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    const Rect overlap = Intersection(item.graphic->rectTransform().ScreenRect(), screen);
    return overlap.size.x >= kCoversScreen * screen.size.x && overlap.size.y >= kCoversScreen * screen.size.y;
}

bool UiTree::IsCovered(const Canvas& canvas) {
    const Canvas* root = &canvas.RootCanvas();
    bool above = false;
    for (const Layer& layer : Layers()) {
        if (layer.InWorld()) continue;
        // Tested before `above` is updated, so the first layer of the canvas does not cover
        // itself. A world canvas never sets `above` and so is never covered.
        if (above && std::ranges::any_of(layer.items, [this](const Item& item) { return IsBackdrop(item); }))
            return true;
        above |= layer.root.Get() == root;
    }
    return false;
}

Ref<GameObject> UiTree::Raycast(const Layer& layer, Vec2 screenPoint, const Transform* within) const {
    const Transform* space = layer.InWorld() ? &layer.root->transform() : nullptr;
    const std::optional<Vec2> point = space ? PointOnCanvas(*layer.root, screenPoint) : screenPoint;
    if (!point) return {};

    const auto covers = [&](const UiElement& element) {
        const std::optional<Vec2> local = Affine::Of(element.transform(), space).Undo(*point);
        return local && element.rectTransform().LocalRect().Contains(*local);
    };
    // One group that lets pointers through, or one mask that misses the point, is enough to rule
    // the item out, however far up it is.
    const auto admits = [&](int index) {
        for (; index != kNoScope; index = scopes[index].parent) {
            const Scope& scope = scopes[index];
            if ((scope.group && !scope.group->BlocksRaycasts()) || (scope.mask && !covers(*scope.mask))) return false;
        }
        return true;
    };
    for (std::size_t i = layer.items.size(); i-- > 0;) {
        const Item& item = layer.items[i];
        if (!item.graphic || (!item.graphic->raycastTarget && !item.IsCutOut())) continue;
        if (!covers(*item.graphic) || !admits(item.scope)) continue;
        if (within && !item.graphic->transform().IsChildOf(*within)) continue;
        if (item.graphic->raycastTarget) return item.graphic->gameObject();
        // Skips the cut-out's earlier siblings and its parent's own graphics. If the parent starts
        // at item 3, the loop's decrement goes on with item 2; if it starts at 0, the layer is
        // done and the ones below get their turn.
        i = item.parentStart;  // through the hole
    }
    return {};
}

}  // namespace dentwell
