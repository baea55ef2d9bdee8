/*
 * Turns an image's fields into triangles. Paint leaves early when there is nothing to show, lets
 * ApplyFill clip the mesh or shorten the rectangle, then sends the body down one of four paths:
 * icon glyph, plain shape, nine slices or one picture. The shadow goes in before the body and the
 * border after it; icons layer their own copies instead.
 */
#include "platform/ui/image.h"

#include "platform/prelude.h"
#include "platform/ui/font.h"
#include "platform/ui/shape.h"

namespace dentwell {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr float kBarAspect = 2.5f;  // from this length to width on, a shape is a bar

Brush BrushOf(const Image& image, const Rect& rect) {
    return {rect, image.GetColor(), image.shade, image.shadeTowards, image.slant};
}

// A unit step in the direction of growth: Left gives (-1, 0). None and Radial give zero, which
// ApplyFill takes as "no straight edge to move".
Vec2 Growth(FillMethod fill) {
    return {(fill == FillMethod::Right) - (fill == FillMethod::Left),
            (fill == FillMethod::Up) - (fill == FillMethod::Down)};
}

/// The picture inside a rounded outline whose last pixel fades out.
void PaintRounded(UiMesh& mesh, const Brush& brush, float radius, const Rect& picture) {
    const auto vertex = [&](Vec2 point) { return brush.At(point, (point - picture.min) / picture.size); };
    const Rect& rect = brush.rect;
    // Pulls each point in by one pixel on either side: at 100 pixels wide the factor is 0.98, so a
    // half width of 50 becomes 49.
    const Vec2 inset = 1.0f - 2.0f / (rect.size * mesh.PixelsPerUnit());
    UiMesh::Polygon inner;
    UiMesh::Polygon outer;
    for (const Vec2 point : RoundedOutline(rect, radius)) {
        inner.push_back(vertex(rect.Center() + (point - rect.Center()) * inset));
        outer.emplace_back(vertex(point)).color.a = 0;
    }
    mesh.Add(inner);
    // One quad per outline edge joins the opaque inner point to its transparent outer twin; the
    // modulo closes the loop.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        mesh.Add(std::array{inner[i], outer[i], outer[next], inner[next]});
    }
}

const Registered<Image> kTypes;

}  // namespace

void Image::Border::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("color", color);
}

void Image::Shadow::Describe(Fields& fields) {
    fields.Optional("blur", blur);
    fields.Optional("color", color);
    fields.Optional("offset", offset);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fit", fit);
    fields.Optional("radius", radius);
    fields.Optional("slant", slant);
    fields.Optional("thickness", thickness);
    fields.Optional("shade", shade);
    fields.Optional("shadeTowards", shadeTowards);
    fields.Optional("border", border);
    fields.Optional("shadow", shadow);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("fillStart", fillStart);
    fields.Optional("fillArc", fillArc);
    fields.Optional("cutOut", cutOut);
}

std::vector<Vec2> Image::Outline() const {
    const Brush brush = BrushOf(*this, rectTransform().LocalRect());
    std::vector<Vec2> outline = RoundedOutline(brush.rect, radius);
    for (Vec2& point : outline) point = brush.Leant(point);
    return outline;
}

void Image::Paint(UiMesh& mesh) {
    if (!HasArea(rectTransform().LocalRect()) || (fill != FillMethod::None && fillAmount <= 0)) return;
    const Rect rect = ApplyFill(mesh, mesh.Snapped(rectTransform().LocalRect()));
    // A sprite without a texture is an icon. PaintIcon measures its own rectangle, so a fill
    // reaches it only through the clip that ApplyFill has already set on the mesh.
    if (sprite && !sprite->GetTexture()) return PaintIcon(mesh);

    // Shadow and border fade with the image: a shadow alpha of 0.4 on an image at 0.5 is drawn at
    // 0.2.
    const auto trim = [&](Color trimColor) {
        return Brush{.rect = rect, .color = trimColor.WithAlpha(trimColor.a * Alpha()), .slant = slant};
    };
    if (shadow.blur > 0) PaintShape(mesh, trim(shadow.color), {radius, 0, shadow.blur, shadow.offset});
    if (!sprite) {
        PaintShape(mesh, BrushOf(*this, rect), {radius, thickness});
    } else if (sprite->Border().Total() != Vec2()) {
        PaintSlices(mesh, rect);
    } else {
        PaintPicture(mesh, rect);
    }
    if (border.width > 0) PaintShape(mesh, trim(border.color), {radius, border.width});
}

Rect Image::ApplyFill(UiMesh& mesh, Rect rect) const {
    // The sign of the arc survives into the sector, so a negative one still runs backwards. An arc
    // of 180 at 0.5 keeps 90 degrees; a full turn needs no clip.
    if (fill == FillMethod::Radial && std::abs(fillArc) * fillAmount < 360) {
        mesh.KeepOnly(Sector(rect.Center(), fillStart, fillArc * fillAmount));
    }
    const Vec2 growth = Growth(fill);
    if (growth == Vec2() || fillAmount >= 1) return rect;

    // Signed like the growth: 100 wide at 0.25 misses 75 for Right and -75 for Left.
    const Vec2 missing = rect.size * growth * (1 - fillAmount);
    const bool bar = Dot(rect.size, glm::abs(growth)) >= kBarAspect * ShorterSide(rect.size);
    // A bar keeps its rounded end.
    if (bar && !sprite && thickness == 0) return {rect.min - glm::min(missing, 0.0f), rect.size - glm::abs(missing)};
    // The cut runs through the far edge moved back by the missing part, x = 25 in the Right
    // example. The full rectangle is returned, so a picture is cut off and not squeezed.
    mesh.KeepOnly({{HalfPlane::Through(rect.Center() + rect.size * growth * 0.5f - missing, -growth)}});
    return rect;
}

// Scales the picture evenly and centres it. A 200 by 100 picture in a 100 by 100 rectangle has
// scales 0.5 and 1: Contain gives 100 by 50, Cover 200 by 100.
Rect Image::PictureRect(Vec2 pictureSize) const {
    const Rect rect = rectTransform().LocalRect();
    const Vec2 scales = rect.size / pictureSize;
    const Vec2 size = pictureSize * (fit == ImageFit::Cover ? std::max(scales.x, scales.y) : ShorterSide(scales));
    return {rect.Center() - size * 0.5f, size};
}

void Image::PaintPicture(UiMesh& mesh, const Rect& rect) const {
    const Rect picture = fit == ImageFit::Stretch ? rect : PictureRect(sprite->GetTexture()->Size());
    const Brush brush = BrushOf(*this, Intersection(rect, picture));
    mesh.Use(sprite->GetTexture());
    if (radius > 0 || slant != 0) return PaintRounded(mesh, brush, radius, picture);
    // The texture window is the visible share of the picture: in the Cover example it starts at
    // 0.25 across and spans 0.5.
    brush.AddRect(mesh, brush.rect, {(brush.rect.min - picture.min) / picture.size, brush.rect.size / picture.size});
}

void Image::PaintSlices(UiMesh& mesh, const Rect& rect) const {
    const Insets& edges = sprite->Border();
    const Vec2 pixels = sprite->GetTexture()->Size();
    // Shrinks the edges when they don't fit: 60 of edges in a width of 30 gives 0.5. It never
    // enlarges them, and the inner max avoids dividing by zero. The texture coordinates below stay
    // unsqueezed, so corners keep their whole art.
    const Vec2 squeeze = glm::min(rect.size / glm::max(edges.Total(), 1.0f), 1.0f);
    mesh.Use(sprite->GetTexture());
    const Brush brush = BrushOf(*this, rect);
    const auto parts = NineSlices(rect, edges.Low() * squeeze, edges.High() * squeeze);
    const auto uvs = NineSlices(kWholeTexture, edges.Low() / pixels, edges.High() / pixels);
    for (std::size_t i = 0; i < parts.size(); ++i) brush.AddRect(mesh, parts[i], uvs[i]);
}

void Image::PaintIcon(UiMesh& mesh) const {
    const Rect rect = rectTransform().LocalRect();
    const float size = ShorterSide(rect.size);
    const Asset<Font> font = Font::Icons();
    // Centres a one em box: with an ascent of 0.8 and a line height of 1, the baseline lies 0.3 em
    // below the middle.
    const Vec2 pen = mesh.Snapped(rect.Center() + Vec2(-0.5f, font->LineHeight() / 2 - font->Ascent()) * size);
    const auto paint = [&](Vec2 shift, Color trim, float grow) {
        mesh.AddGlyph(*font, sprite->IconGlyph(), pen + shift, size, trim.WithAlpha(trim.a * Alpha()), grow);
    };
    // Here the offset, not the blur, turns the shadow on. It is fattened like the border, so that
    // it matches the bordered outline.
    if (shadow.offset != Vec2()) paint(shadow.offset, shadow.color, border.width);
    if (border.width > 0) paint({}, border.color, border.width);
    // Alpha is set to 1 because paint multiplies by Alpha() itself; otherwise 0.5 would end up as
    // 0.25.
    paint({}, GetColor().WithAlpha(1), 0);
}

}  // namespace dentwell
