#pragma once

#include "platform/render/bitmap.h"

namespace dentwell {

/// The signed distance from each pixel to the outline of a shape whose coverage is the alpha of `coverage`, with the
/// outline placed within its anti-aliased pixels. In the alpha of the result, 128 is on the outline and each pixel
/// inwards adds 128 / `spread`, clamped; the result is `spread` pixels wider on every side.
Bitmap DistanceField(const Bitmap& coverage, int spread);

}  // namespace dentwell
