/*
 * Registers the cut-outs as a section of device.yaml and takes them off the screen's size.
 */
#include "platform/device/safe_area.h"

#include "platform/device/application.h"
#include "platform/device/device.h"

namespace dentwell::Screen {

const DeviceSection<Cutouts> kSection{"cutouts"};

void Cutouts::Describe(Fields& fields) {
    fields.Optional("left", left);
    fields.Optional("top", top);
    fields.Optional("right", right);
    fields.Optional("bottom", bottom);
}

Rect SafeArea() {
    const Cutouts& cut = RunState<Cutouts>();
    // The origin is at the bottom left, so `top` only shortens the height.
    return {{cut.left, cut.bottom}, Vec2(Size()) - Vec2(cut.left + cut.right, cut.bottom + cut.top)};
}

}  // namespace dentwell::Screen
