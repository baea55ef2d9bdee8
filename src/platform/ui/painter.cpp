// Turns the UI tree into draw lists, in the frames that are drawn.
#include <deque>

#include "platform/core/hook.h"
#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/atlas.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_tree.h"

namespace dentwell {
namespace {

constexpr float kFaintest = 1.0f / 255;
constexpr float kHoverLift = 0.12f;
constexpr float kPressedGain = 0.8f;
constexpr float kDisabledGrey = 0.8f;
constexpr float kDisabledGain = 0.68f;
constexpr float kDisabledAlpha = 0.82f;
constexpr float kOverhang = 100;  // units that a shadow or a text may reach beyond its rectangle

/// What a scope and all above it come to.
struct Influence {
    Tint tint;
    Affine press;
    Convex clip;
    std::optional<Rect> window;  // the box round `clip`
};

// Items of a layer from `first` up to but not including `end` lose what lies inside `outline`:
// those from a cut-out's `parentStart` to the one before it.
struct Hole {
    std::size_t first = 0;
    std::size_t end = 0;
    std::vector<Vec2> outline;
};

// Draw lists kept from frame to frame for reuse. A deque, because `PaintWorld` hands out pointers
// to lists while later calls still add more, and growing a deque at its end leaves the others in
// place.
struct WorldLists {
    std::deque<DrawList> lists;
    std::size_t used = 0;
    std::int64_t frame = -1;

    DrawList& Next() {
        // Only the first call in a new frame starts again from list 0; further cameras in the same
        // frame go on to unused lists.
        if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) used = 0;
        if (used == lists.size()) lists.emplace_back();
        lists[used].Clear();
        return lists[used++];
    }
};

void AddLook(Influence& influence, const Selectable& control, const Transform* space) {
    const Selectable::Look look = control.CurrentLook();
    if (control.tint) {
        // Lift and grey take the stronger of this control's and what is above, so nested controls
        // do not add up, while gain and alpha multiply: fully pressed and disabled gives a gain of
        // 0.8 * 0.68 = 0.544.
        influence.tint.lift = std::max(influence.tint.lift, kHoverLift * look.hovered * (1 - look.pressed));
        influence.tint.gain *= Lerp(1, kPressedGain, look.pressed) * Lerp(1, kDisabledGain, look.disabled);
        influence.tint.grey = std::max(influence.tint.grey, kDisabledGrey * look.disabled);
        influence.tint.alpha *= Lerp(1, kDisabledAlpha, look.disabled);
    }
    if (look.pressed == 0) return;
    const Vec2 centre = Affine::Of(control.transform(), space)(control.rectTransform().LocalRect().Center());
    // Put on the right, so that this control shrinks about its own centre first and the presses
    // above it then move the result. `centre` is therefore taken without any press.
    influence.press = influence.press * Affine::ScaleAbout(centre, Lerp(1, control.pressScale, look.pressed));
}

// Adding half-planes can only narrow the clip, so a nested mask shows no more than the one above
// it. Within a scope `AddLook` must come first, for a mask to shrink with its own pressed control.
void AddMask(Influence& influence, const Mask& mask, const Transform* space) {
    const Affine place = influence.press * Affine::Of(mask.transform(), space);
    const Rect rect = mask.rectTransform().LocalRect();
    const Convex inside = ConvexOf(RoundedOutline(rect, mask.radius), place);
    influence.clip.insert(influence.clip.end(), inside.begin(), inside.end());
    influence.window = Intersection(influence.window.value_or(place.BoxRound(rect)), place.BoxRound(rect));
}

/// The first is for graphics outside any scope.
std::vector<Influence> Influences(const std::vector<UiTree::Scope>& scopes) {
    std::vector<Influence> all(1);
    all.reserve(scopes.size() + 1);
    for (const UiTree::Scope& scope : scopes) {
        // A parent of -1 lands on entry 0. The copy takes over all that the parent has come to, so
        // parents must stand before their children in `scopes`.
        Influence& influence = all.emplace_back(all[scope.parent + 1]);
        if (scope.group) influence.tint.alpha *= scope.group->Alpha();
        if (scope.control) AddLook(influence, *scope.control, scope.worldCanvas);
        if (scope.mask) AddMask(influence, *scope.mask, scope.worldCanvas);
    }
    return all;
}

std::vector<Hole> HolesOf(const UiTree::Layer& layer, const Transform* space) {
    std::vector<Hole> holes;
    for (std::size_t i = 0; i < layer.items.size(); ++i) {
        const UiTree::Item& item = layer.items[i];
        if (!item.IsCutOut()) continue;
        std::vector<Vec2> outline = item.image->Outline();
        std::ranges::transform(outline, outline.begin(), Affine::Of(item.image->transform(), space));
        holes.push_back({item.parentStart, i, std::move(outline)});
    }
    return holes;
}

void PaintLayer(const UiTree::Layer& layer, const std::vector<Influence>& influences, DrawList& list) {
    // Overlay layers are drawn in the world's x and y, a world canvas in its own coordinates,
    // which `PaintWorld` then pairs with the canvas's matrix.
    const Transform* space = layer.InWorld() ? &layer.root->transform() : nullptr;
    const std::vector<Hole> holes = HolesOf(layer, space);
    UiMesh mesh(list, layer.root->ScaleFactor(), layer.InWorld());
    for (std::size_t i = 0; i < layer.items.size(); ++i) {
        const UiTree::Item& item = layer.items[i];
        const Influence& influence = influences[item.scope + 1];
        if (!item.graphic || item.IsCutOut() || influence.tint.alpha * item.graphic->Alpha() < kFaintest) continue;

        UiMesh::Setting setting{influence.press * Affine::Of(item.graphic->transform(), space), influence.tint,
                                influence.clip};
        const Rect reach = setting.place.BoxRound(Inflated(item.graphic->rectTransform().LocalRect(), Vec2(kOverhang)));
        // Skips what is flat or wholly outside the masks; without a window, `reach` meets itself
        // and passes. This has to precede `Begin`, to which `setting` is moved.
        if (setting.place.Determinant() == 0 || !HasArea(Intersection(reach, influence.window.value_or(reach))))
            continue;
        const auto setHoles = [&](bool open) {
            for (const Hole& hole : holes) {
                if (i >= hole.first && i < hole.end) mesh.SetHole(hole.outline, open);
            }
        };
        setHoles(true);
        mesh.Begin(std::move(setting));
        Guarded(*item.graphic, [&] { item.graphic->Paint(mesh); });
        // The next item may lie outside these ranges, so the holes are taken back after each
        // graphic.
        setHoles(false);
    }
}

// The order matters: fitting the screen can change sizes, layout then settles them, and only after
// that are the layers and influences read.
void PaintOverlay(DrawList& list) {
    UiTree& tree = UiTree::Get();
    tree.FitScreen();
    Layout::UpdateNow();
    Atlas::Get().Trim();
    const std::vector<UiTree::Layer>& layers = tree.Layers();
    const std::vector<Influence> influences = Influences(tree.Scopes());
    for (const UiTree::Layer& layer : layers) {
        if (!layer.InWorld()) PaintLayer(layer, influences, list);
    }
    // A page that a level's first picture needs is made in the frames before, while the old scene still shows.
    const bool levelComing = SceneManager::LoadIsComing();
    if (Engine::LastFrameLoadedScene() || levelComing) Atlas::Get().MakeNextPageAhead(levelComing);
}

bool Sees(const Camera& camera, const Canvas& canvas) {
    // Grown by the canvas's own size and the overhang on every side, since children may stand
    // outside it: 200 by 100 becomes 800 by 500.
    const Rect reach = Inflated(canvas.rectTransform().LocalRect(), canvas.rectTransform().Size() + kOverhang);
    const Bounds local = Bounds::Between({reach.min, 0}, {reach.Max(), 0});
    return camera.cullingMask.Contains(canvas.gameObject().Layer()) &&
           camera.Sees(local.Transformed(canvas.transform().LocalToWorld()));
}

void PaintWorld(const Camera& camera, std::vector<PlacedDrawList>& placed) {
    UiTree& tree = UiTree::Get();
    std::vector<Influence> influences;
    for (const UiTree::Layer& layer : tree.Layers()) {
        if (!layer.InWorld() || !Sees(camera, *layer.root)) continue;
        // Worked out at the first canvas that this camera sees, and not at all when it sees none.
        // The result is never empty, as entry 0 always exists.
        if (influences.empty()) influences = Influences(tree.Scopes());
        DrawList& list = RunState<WorldLists>().Next();
        PaintLayer(layer, influences, list);
        if (!list.IsEmpty()) placed.push_back({&list, layer.root->transform().LocalToWorld()});
    }
}

void Subscribe() {
    Graphics::OnDrawOverlay().Add(&PaintOverlay);
    Graphics::OnDrawWorld().Add(&PaintWorld);
}

const Hook kSubscribe{Phase::EngineStart, "ui painter", &Subscribe};

}  // namespace
}  // namespace dentwell
