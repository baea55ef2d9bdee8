#pragma once

#include "platform/core/maths.h"

namespace dentwell {

class Fields;

namespace Screen {

/// The pixels along each edge that a notch or a rounded corner covers: `cutouts` in device.yaml.
struct Cutouts {
    float left = 0, top = 0, right = 0, bottom = 0;

    void Describe(Fields& fields);
};

/// The screen without its cut-outs, in pixels from the bottom left.
Rect SafeArea();

}  // namespace Screen
}  // namespace dentwell
