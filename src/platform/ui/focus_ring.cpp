// Draws the keys' focus as a ring round its control, over all the UI.
#include "platform/core/hook.h"
#include "platform/prelude.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus.h"
#include "platform/ui/image.h"
#include "platform/ui/shape.h"

namespace dentwell {
namespace {

constexpr float kGap = 5;       // canvas units between the control and the ring
constexpr float kWidth = 3.5f;  // canvas units
constexpr float kPulseHz = 0.9f;
const Color kRing = kWhite;
const Color kHalo{0.05f, 0.07f, 0.12f, 0.55f};

// The focus is asked for anew at each draw, so the ring follows it with no state of its own. A
// control on a world-space canvas gets none, since the rectangle here is in screen pixels.
void PaintRing(DrawList& list) {
    const Ref<Selectable> control = Focus::Current();
    if (!control || !control->IsActiveAndEnabled()) return;
    const Ref<Canvas> canvas = control->GetComponentInParent<Canvas>();
    if (!canvas || canvas->RootCanvas().Mode() == RenderMode::WorldSpace) return;
    const float scale = canvas->RootCanvas().ScaleFactor();
    const Ref<Image> image = control->GetComponent<Image>();
    const Rect rect = control->rectTransform().ScreenRect();
    const float reach = (kGap + kWidth) * scale;
    // The control's own corner is capped at half its shorter side before the reach is added, so
    // that the ring runs parallel to it. At scale 2, a radius of 12 on a 200 by 40 control is 24,
    // capped to 20, plus a reach of 17: 37.
    const float radius = std::min(image ? image->radius * scale : 0, std::min(rect.size.x, rect.size.y) / 2) + reach;
    // Swings between 0.64 and 1, on unscaled time so that it goes on while game time stands still.
    const float pulse = 0.82f + 0.18f * std::sin(Time::UnscaledNow() * kPulseHz * 2 * kPi);

    UiMesh mesh(list, 1, false);
    mesh.Begin({Affine{}, Tint{}, {}});
    const float slant = image ? image->slant : 0;
    const float halo = 1.5f * scale;
    // The halo goes first, so that the ring covers its middle and leaves 1.5 canvas units of dark
    // edge on either side.
    PaintShape(mesh, {.rect = Inflated(rect, Vec2(reach + halo)), .color = kHalo, .shade = kWhite, .slant = slant},
               {.radius = radius + halo, .thickness = (kWidth + 3) * scale});
    const Color ring = kRing.WithAlpha(pulse);
    PaintShape(mesh, {.rect = Inflated(rect, Vec2(reach)), .color = ring, .shade = kWhite, .slant = slant},
               {.radius = radius, .thickness = kWidth * scale});
}

const Hook kSubscribe{Phase::EngineStart, "focus ring", [] { Graphics::OnDrawOverlay().Add(&PaintRing); }, 1};

}  // namespace
}  // namespace dentwell
