#pragma once

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace dentwell {

/// The enabled graphics of all canvases in drawing order. It is rebuilt only when somebody looks and the UI has
/// changed.
class UiTree {
public:
    static constexpr int kNoScope = -1;

    /// An object that has a say over all that is drawn at and below it. A scope comes after its parent.
    struct Scope {
        int parent = kNoScope;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        Ref<Selectable> control;
        const Transform* worldCanvas = nullptr;
    };

    struct Item {
        Ref<Graphic> graphic;
        Ref<Image> image;
        int scope = kNoScope;
        std::size_t parentStart = 0;  // its parent's first item, from which a cut-out applies

        bool IsCutOut() const { return image && image->cutOut; }
    };

    struct Layer {
        Ref<Canvas> root;
        int order = 0;
        std::vector<Item> items;

        bool InWorld() const { return root->Mode() == RenderMode::WorldSpace; }
    };

    static UiTree& Get();

    void Enlist(Canvas& canvas);
    void Dismiss(Canvas& canvas);
    void Invalidate() { stale = true; }
    void FitScreen();

    /// Back to front; those in the world come first. Valid until the UI next changes.
    const std::vector<Layer>& Layers();
    const std::vector<Scope>& Scopes() const { return scopes; }
    /// The object of the topmost graphic that takes pointers there; with `within`, of those below that object only.
    Ref<GameObject> Raycast(Vec2 screenPoint, const Transform* within);
    /// Whether the item stops pointers over the whole screen, as a dialog's backdrop does.
    bool IsBackdrop(const Item& item) const;
    /// Whether such a backdrop is drawn over all of `canvas`.
    bool IsCovered(const Canvas& canvas);

private:
    std::uint64_t ShapeHash() const;
    void Rebuild();
    void Collect(const Transform& object, std::size_t layer, int scope, std::size_t parentStart);
    Ref<GameObject> Raycast(const Layer& layer, Vec2 screenPoint, const Transform* within) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Layer> layers;
    std::vector<Scope> scopes;
    std::uint64_t treeVersion = 0;
    std::uint64_t shapeHash = 0;
    bool stale = true;
};

/// Folds the identity of an object into a running hash.
inline std::uint64_t HashWith(std::uint64_t hash, const Tracked& object) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    return (hash ^ object.Life().Id()) * kPrime;
}

}  // namespace dentwell
