/*
 * Places an object by reducing an area and two alignment choices to a Frame, a starting point and
 * a scale for each axis. Apply uses the frame forwards, from stored offsets to a position, and
 * CalculateOffsetForPosition uses it backwards, from the present position to offsets.
 * SafeAreaAlignment changes only the area that Apply works with.
 */
#include "framework/layout/alignment.h"

#include "framework/layout/get_screen.h"
#include "framework/layout/safe_area_container.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {

const Registered<Alignment, SafeAreaAlignment> kTypes;

void Alignment::Describe(Fields& fields) {
    fields.Optional("awakeApply", awakeApply);
    fields.Optional("relative", relative);
    fields.Optional("vAlign", vAlign);
    fields.Optional("hAlign", hAlign);
    fields.Optional("xOffset", xOffset);
    fields.Optional("yOffset", yOffset);
}

void Alignment::Awake() {
    if (awakeApply) Apply();
}

void Alignment::Start() {
    // The opposite test to the one in Awake, so exactly one of the two applies the alignment.
    if (!awakeApply) Apply();
}

Rect Alignment::Area() const { return GetScreen::View(); }

Alignment::Frame Alignment::FrameIn(const Rect& area) const {
    // `relative` overrides the choices stored for both axes.
    const hAlignment h = relative ? hAlignment::centerRelative : hAlign;
    const vAlignment v = relative ? vAlignment::centerRelative : vAlign;
    // Starts as the middle with offsets in world units, which is why `center` has no case of its
    // own below.
    Frame frame{area.Center(), Vec2(1)};
    if (h == hAlignment::left) frame.origin.x = area.min.x;
    if (h == hAlignment::right) frame.origin.x = area.Max().x;
    // For an area from -3 to 5 the middle is 1 and the unit 4, so an offset of 0.5 gives 3 and an
    // offset of 1 gives the right edge, 5.
    if (h == hAlignment::centerRelative) frame.unit.x = area.size.x / 2;
    // The object's own position with a unit of 0 cancels the offset, so this axis stays put. The
    // other axis keeps what it has so far.
    if (h == hAlignment::none) frame = {{transform().Position().x, frame.origin.y}, {0, frame.unit.y}};
    if (v == vAlignment::bottom) frame.origin.y = area.min.y;
    if (v == vAlignment::top) frame.origin.y = area.Max().y;
    if (v == vAlignment::centerRelative) frame.unit.y = area.size.y / 2;
    if (v == vAlignment::none) frame = {{frame.origin.x, transform().Position().y}, {frame.unit.x, 0}};
    return frame;
}

void Alignment::Apply() {
    // Without a camera the object stays where it is.
    if (!GetScreen::FindCamera()) return Log::Warning("{}: there is no camera to align to", Path());
    const Frame frame = FrameIn(Area());
    // Only x and y are aligned; the object keeps its depth.
    transform().SetPosition({frame.origin + Vec2(xOffset, yOffset) * frame.unit, transform().Position().z});
}

Vec2 Alignment::CalculateOffsetForPosition() const {
    const Frame frame = FrameIn(GetScreen::View());
    const Vec2 way = Vec2(transform().Position()) - frame.origin;
    // An axis set to `none` has a unit of 0, so its offset is given as 0 rather than divided by
    // zero.
    return {frame.unit.x == 0 ? 0 : way.x / frame.unit.x, frame.unit.y == 0 ? 0 : way.y / frame.unit.y};
}

Vec2 Alignment::GetRelativePosition() {
    const Vec2 offsets = CalculateOffsetForPosition();
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    return offsets;
}

void SafeAreaAlignment::Describe(Fields& fields) {
    Alignment::Describe(fields);
    fields.Optional("relativeSafeArea", relativeSafeArea);
}

Rect SafeAreaAlignment::Area() const { return relativeSafeArea ? SafeAreaContainer::WorldArea() : Alignment::Area(); }

}  // namespace dentwell::Zelq
