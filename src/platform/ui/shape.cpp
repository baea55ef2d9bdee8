#include "platform/ui/shape.h"

#include <numbers>
#include <span>

#include "platform/ui/atlas.h"

namespace dentwell {
namespace {

// Above this many pixels, drawing without a texture saves a software rasteriser more than a draw call costs.
constexpr float kLargeArea = 30000;
constexpr float kStraightPixels = 4;  // of the picture's middle, which is what gets stretched
constexpr std::size_t kMiddle = 4;    // of nine slices

/// A shape in whole pixels, with its straight stretches left out.
struct Stamp {
    Vec2 size;
    Shape shape;

    float Margin() const {
        return std::ceil(shape.blur + std::max(std::abs(shape.offset.x), std::abs(shape.offset.y))) + 1;
    }

    /// From its centre; negative inside.
    float DistanceToEdge(Vec2 point) const {
        const Vec2 beyond = glm::abs(point) - size * 0.5f + shape.radius;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - shape.radius;
    }

    /// Of a shadow, at that distance from the edge of its own shape, the one that is offset.
    float Shade(float distance) const {
        const float depth = InverseLerp(shape.blur, -shape.blur * 0.5f, distance);
        return SmoothStep(0, 1, depth * std::sqrt(depth));
    }

    /// How far out from the edge of its own shape a shadow of this strength still shows: beyond, it would add less
    /// than a quarter of the smallest step of a colour.
    float Reach(float strength) const {
        constexpr float kUnseen = 0.25f / 255;
        constexpr float kStep = 0.25f;
        float distance = shape.blur;
        while (distance > 0 && Shade(distance) * strength < kUnseen) distance -= kStep;
        return distance + kStep;
    }

    float Coverage(Vec2 point) const {
        const float distance = DistanceToEdge(point);
        const float inside = Clamp01(0.5f - distance);
        if (shape.blur > 0) return Shade(DistanceToEdge(point - shape.offset)) * (1 - inside);
        return shape.thickness > 0 ? inside - Clamp01(0.5f - distance - shape.thickness) : inside;
    }

    GlyphPicture Draw() const {
        const Vec2 whole = size + 2 * Margin();
        Bitmap bitmap{glm::ivec2(whole)};
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(Coverage(Vec2(x, y) + 0.5f - whole * 0.5f)));
            }
        }
        return {std::move(bitmap)};
    }
};

Stamp StampFor(Vec2 size, const Shape& shape, float pixelsPerUnit) {
    const auto halves = [pixelsPerUnit](float units) { return std::ceil(units * pixelsPerUnit * 2) / 2; };
    const Vec2 pixels = glm::max(glm::round(size * pixelsPerUnit), 1.0f);
    Stamp stamp{.shape = {std::min(halves(shape.radius), ShorterSide(pixels) / 2), halves(shape.thickness),
                          halves(shape.blur), glm::round(shape.offset * pixelsPerUnit)}};
    const float corner = std::ceil(std::max(stamp.shape.radius, stamp.shape.thickness)) + stamp.Margin();
    stamp.size = glm::min(pixels, 2 * corner + kStraightPixels);
    return stamp;
}

void PaintPlain(UiMesh& mesh, const Brush& brush, const Rect& part) {
    if (part.size.x * part.size.y * Square(mesh.PixelsPerUnit()) > kLargeArea) {
        mesh.Use(nullptr);
        return brush.AddRect(mesh, part, {});
    }
    const Atlas::Entry& white = Atlas::Get().White();
    mesh.Use(white.page);
    brush.AddRect(mesh, part, {white.uv.Center(), {}});
}

/// A piece of the stretched picture, and where on the picture it is.
struct Slice {
    Rect part;
    Rect uv;

    /// Its part within `keep`, showing the same pixels where it was.
    Slice Within(const Rect& keep) const {
        const Rect within = Intersection(part, keep);
        const Vec2 scale = uv.size / part.size;
        return {within, {uv.min + (within.min - part.min) * scale, within.size * scale}};
    }
};

/// Of `within`, what lies less than `depth` inside the rectangle's side in column or row `side` of three along `axis`,
/// or what lies beyond that depth.
Rect Near(Rect within, const Rect& rect, int axis, std::size_t side, float depth, bool beyond = false) {
    float low = within.min[axis];
    float high = within.Max()[axis];
    const float cut = side == 0 ? rect.min[axis] + depth : rect.Max()[axis] - depth;
    if ((side == 0) != beyond) {
        high = std::min(high, cut);
    } else {
        low = std::max(low, cut);
    }
    within.min[axis] = low;
    within.size[axis] = std::max(high - low, 0.0f);
    return within;
}

/// A ring or a shadow is see-through deeper inside its rectangle than its thickness, or than a pixel. A software
/// rasteriser fills every pixel that a quad covers, so an edge's slice keeps only the strip along its side. A corner's
/// keeps the strip along one side, then either the rest of the rounding or, round a wide corner, the strip along the
/// other side to the square within the rounding and the notch between: whichever costs least, taking a triangle for
/// a hundred pixels.
void PaintRim(UiMesh& mesh, const Brush& brush, const Slice& slice, glm::uvec2 place, const Shape& shape,
              float unitsPerPixel) {
    constexpr float kPixelsPerTriangle = 100;
    const Rect& rect = brush.rect;
    const float depth = (shape.thickness + 1) * unitsPerPixel;
    const auto add = [&](const Slice& piece) {
        if (ShorterSide(piece.part.size) > 1e-3f) brush.AddRect(mesh, piece.part, piece.uv);
    };
    if (place.x == 1 || place.y == 1) {
        const int axis = place.x == 1 ? 1 : 0;
        return add(slice.Within(Near(slice.part, rect, axis, place[axis], depth)));
    }
    // The square within the rounding starts this far in from each side.
    const float rounding = std::max(shape.radius * unitsPerPixel, depth);
    const float square = rounding - (rounding - depth) * std::numbers::sqrt2_v<float> / 2;
    const Slice strip = slice.Within(Near(slice.part, rect, 1, place.y, depth));
    const Rect rest = Near(slice.part, rect, 1, place.y, depth, true);
    const std::array<Slice, 2> rounded{strip, slice.Within(Near(rest, rect, 0, place.x, rounding))};
    const std::array<Slice, 3> notched{
        strip, slice.Within(Near(rest, rect, 0, place.x, square)),
        slice.Within(Near(Near(Near(rest, rect, 0, place.x, square, true), rect, 0, place.x, rounding), rect, 1,
                          place.y, square))};
    const auto cost = [&](std::span<const Slice> pieces) {
        float pixels = 0;
        for (const Slice& piece : pieces) pixels += piece.part.size.x * piece.part.size.y;
        return pixels * Square(1 / unitsPerPixel) + 2 * kPixelsPerTriangle * static_cast<float>(pieces.size());
    };
    std::span<const Slice> cheapest(&slice, 1);
    for (const std::span<const Slice> pieces : {std::span<const Slice>(rounded), std::span<const Slice>(notched)}) {
        if (cost(pieces) < cost(cheapest)) cheapest = pieces;
    }
    for (const Slice& piece : cheapest) add(piece);
}

void PaintStretched(UiMesh& mesh, const Brush& brush, const Stamp& stamp, float unitsPerPixel) {
    const Shape& shape = stamp.shape;
    const Atlas::Entry& entry = Atlas::Get().Find(
        {Atlas::Kind::Shape,
         0,
         {stamp.size.x, stamp.size.y, shape.radius, shape.thickness, shape.blur, shape.offset.x, shape.offset.y}},
        [&] { return stamp.Draw(); });
    const Rect outer = Inflated(brush.rect, Vec2(stamp.Margin() * unitsPerPixel));
    const Vec2 half = glm::min(entry.pixels.size * unitsPerPixel, outer.size) * 0.5f;
    const std::array<Rect, 9> parts = NineSlices(outer, half, half);
    const std::array<Rect, 9> uvs = NineSlices(entry.uv, entry.uv.size * 0.5f, entry.uv.size * 0.5f);
    const auto shows = [&](std::size_t i) { return ShorterSide(parts[i].size) > 1e-3f; };
    const bool filled = shape.thickness == 0 && shape.blur == 0;
    // A faint shadow fades out before the edge of its picture: beyond, a quad would only fill pixels to leave them.
    const Rect seen = shape.blur == 0 ? outer
                                      : Inflated({brush.rect.min + shape.offset * unitsPerPixel, brush.rect.size},
                                                 Vec2((stamp.Reach(brush.color.a) + 1) * unitsPerPixel));
    if (filled && shows(kMiddle)) PaintPlain(mesh, brush, parts[kMiddle]);
    mesh.Use(entry.page);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == kMiddle || !shows(i)) continue;
        if (filled) {
            brush.AddRect(mesh, parts[i], uvs[i]);
        } else {
            const Slice slice = Slice{parts[i], uvs[i]}.Within(seen);
            if (ShorterSide(slice.part.size) > 1e-3f) {
                PaintRim(mesh, brush, slice, {i % 3, i / 3}, shape, unitsPerPixel);
            }
        }
    }
}

}  // namespace

UiMesh::Vertex Brush::At(Vec2 point, Vec2 uv) const {
    if (shade == kWhite) return {Leant(point), uv, color};
    const float along = 0.5f + Dot((point - rect.Center()) / rect.size, shadeTowards);
    return {Leant(point), uv, color * Lerp(kWhite, shade, along)};
}

void Brush::AddRect(UiMesh& mesh, const Rect& part, const Rect& uv) const {
    const std::array<Vec2, 4> points = CornersOf(part);
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    const std::array quad{At(points[0], uvs[0]), At(points[1], uvs[1]), At(points[2], uvs[2]), At(points[3], uvs[3])};
    mesh.Add(quad);
}

void PaintShape(UiMesh& mesh, const Brush& brush, const Shape& shape) {
    const bool square = shape.radius == 0 && shape.thickness == 0 && shape.blur == 0 && brush.slant == 0;
    if (square && mesh.IsUpright()) return PaintPlain(mesh, brush, brush.rect);

    float pixelsPerUnit = mesh.PixelsPerUnit();
    Stamp stamp = StampFor(brush.rect.size, shape, pixelsPerUnit);
    while (std::max(stamp.size.x, stamp.size.y) + 2 * stamp.Margin() > Atlas::kLargestPicture) {
        pixelsPerUnit *= 0.75f;
        stamp = StampFor(brush.rect.size, shape, pixelsPerUnit);
    }
    PaintStretched(mesh, brush, stamp, 1 / pixelsPerUnit);
}

}  // namespace dentwell
