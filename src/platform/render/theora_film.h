#pragma once

#include <memory>
#include <string_view>

#include "platform/render/bitmap.h"

namespace dentwell {

/// The pictures of an Ogg Theora file, decoded in order and only as they are asked for.
class TheoraFilm {
public:
    /// Throws when the bytes hold no such video.
    explicit TheoraFilm(std::string_view bytes);
    ~TheoraFilm();

    int FrameCount() const;
    float FramesPerSecond() const;
    /// A frame before the last one asked for gives that one again.
    Bitmap Frame(int index);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace dentwell
