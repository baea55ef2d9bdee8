/*
 * Turns rectangles, glyphs and convex polygons into tinted triangles for a draw list. Begin sets
 * the placement, clip and tint for what follows; Use picks the texture state, and Add cuts a
 * polygon to the kept pieces and hands it to Place, which transforms and clips it before Emit. The
 * working buffers are members and are overwritten by each polygon. State is sent only when
 * triangles follow, so a polygon that is clipped away sends none.
 */
#include "platform/ui/ui_mesh.h"

#include "platform/ui/atlas.h"

namespace dentwell {
namespace {

constexpr float kLargestEm = 256;  // pixels; larger letters are enlarged
constexpr float kDistanceEm = 48;  // pixels

/// Keeps what is inside.
void Clip(UiMesh::Polygon& polygon, const HalfPlane& plane, UiMesh::Polygon& spare) {
    const auto inside = [&](const UiMesh::Vertex& vertex) { return plane.Depth(vertex.position) >= 0; };
    if (std::ranges::all_of(polygon, inside)) return;
    spare.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiMesh::Vertex& from = polygon[i];
        const UiMesh::Vertex& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) spare.push_back(from);
        if (inside(from) == inside(to)) continue;
        // The share of the edge at which the depth reaches 0: depths of 3 and -1 give 0.75. Just
        // one end is inside here, so the divisor is not 0.
        const float t = plane.Depth(from.position) / (plane.Depth(from.position) - plane.Depth(to.position));
        spare.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    polygon.swap(spare);
}

// Quarter steps let nearly equal sizes share one atlas picture: 13.1 becomes 13.
float ToQuarters(float pixels) { return std::round(pixels * 4) / 4; }

}  // namespace

Color Tint::operator()(Color color) const {
    const float luma = color.Luma();
    const Color drained = Lerp(color, Color{luma, luma, luma}, grey) * gain;
    // Alpha is taken from the incoming colour, so grey, gain and lift do not alter it.
    return Lerp(drained, kWhite, lift).WithAlpha(color.a * alpha);
}

void UiMesh::Begin(Setting next) {
    setting = std::move(next);
    kept.clear();
    // How far the placement is from plain scaling by pixelsPerUnit. Snapping to pixels makes sense
    // only without rotation or further scaling.
    const float stray = Distance(setting.place.x, {pixelsPerUnit, 0}) + Distance(setting.place.y, {0, pixelsPerUnit});
    upright = !inWorld && stray < 1e-3f;
}

Vec2 UiMesh::Snapped(Vec2 point) const {
    // Rounds to the nearest pixel with halves going down: 10.5 becomes 10 and 10.6 becomes 11. The
    // result is turned back into units, because Place transforms it again.
    return upright ? (glm::floor(setting.place(point) + 0.49f) - setting.place.origin) / pixelsPerUnit : point;
}

Rect UiMesh::Snapped(const Rect& rect) const {
    if (!upright) return rect;
    // The size is rounded apart from the position, so equal rectangles stay equal wherever they
    // stand, and a thin line keeps at least one pixel.
    return {Snapped(rect.min), glm::max(glm::round(rect.size * pixelsPerUnit), 1.0f) / pixelsPerUnit};
}

void UiMesh::Use(const Asset<Texture>& texture, bool additive, bool distanceField) {
    if (stateSent && state.texture == texture && state.additive == additive && state.distanceField == distanceField)
        return;
    state = {.texture = texture, .distanceField = distanceField, .additive = additive};
    stateSent = false;
}

void UiMesh::Add(std::span<const Vertex> polygon) {
    if (kept.empty()) {
        working.assign(polygon.begin(), polygon.end());
        return Place(working);
    }
    // Clipping changes the polygon, so each piece starts from a fresh copy. These planes apply
    // before placement, those of setting.clip after it. Pieces that overlapped would draw the
    // shared part twice.
    for (const Convex& piece : kept) {
        working.assign(polygon.begin(), polygon.end());
        for (const HalfPlane& plane : piece) Clip(working, plane, spare);
        Place(working);
    }
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    const std::array<Vec2, 4> at = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    const std::array<Vertex, 4> quad{
        {{at[0], uvs[0], color}, {at[1], uvs[1], color}, {at[2], uvs[2], color}, {at[3], uvs[3], color}}};
    Add(quad);
}

void UiMesh::AddGlyph(const Font& font, unsigned glyph, Vec2 pen, float size, Color color, float grow) {
    const float em = inWorld ? kDistanceEm : Clamp(ToQuarters(size * pixelsPerUnit), 1, kLargestEm);
    // Upright letters map one picture pixel to one screen pixel and stay sharp, even if that
    // differs slightly from the size asked for. Others are stretched: size 200 at 2 pixels per
    // unit needs 400, gets 256, and each picture pixel covers 0.78 units.
    const float unitsPerPixel = upright && em < kLargestEm ? 1 / pixelsPerUnit : size / em;
    const float growth = ToQuarters(grow / unitsPerPixel);
    const auto number = static_cast<float>(glyph);
    // A distance picture serves every size and outline width, so its key holds the glyph alone; a
    // screen picture has both drawn in.
    const Atlas::Entry& entry = inWorld ? Atlas::Get().Find({Atlas::Kind::GlyphDistances, font.Id(), {number}},
                                                            [&] { return font.DrawDistances(glyph, em); })
                                        : Atlas::Get().Find({Atlas::Kind::Glyph, font.Id(), {number, em, growth}},
                                                            [&] { return font.Draw(glyph, em, growth); });
    if (!entry.page) return;
    Use(entry.page, false, inWorld);
    // Growing the letter lowers the distance at which it ends, from 0.5 down to 0.1, which is
    // reached at a growth of 0.8 times the spread.
    edge = std::max(0.1f, 0.5f - growth / (2 * Font::kDistanceSpread));
    // Only the baseline sits on a pixel: letters that did would be unevenly spaced.
    const Vec2 origin(pen.x, Snapped(pen).y);
    AddRect({origin + entry.pixels.min * unitsPerPixel, entry.pixels.size * unitsPerPixel}, entry.uv, color);
}

void UiMesh::Place(Polygon& polygon) {
    for (Vertex& vertex : polygon) vertex.position = setting.place(vertex.position);
    for (const HalfPlane& plane : setting.clip) Clip(polygon, plane, spare);
    // Fewer than three corners means that clipping has left no area.
    if (polygon.size() >= 3) Emit(polygon);
}

void UiMesh::SetHole(std::span<const Vec2> outline, bool open) {
    // By the mask buffer: polygons cut round a hole meet at no shared corners, and stray pixels show between them.
    Begin({});
    // Opening pushes at depth 0 and closing pops at depth 1, so holes do not nest. Emit is called
    // without Place, so the outline must already be in placed coordinates.
    state = {.maskStep = open ? MaskStep::Push : MaskStep::Pop, .maskDepth = open ? 0 : 1};
    stateSent = false;
    working.clear();
    for (const Vec2 point : outline) working.push_back({point});
    Emit(working);
    // Use does not compare the mask step, so without this an untextured shape could pass for the
    // same state and be drawn into the mask.
    stateSent = false;
}

void UiMesh::Emit(const Polygon& polygon) {
    if (!std::exchange(stateSent, true)) list.SetState(state);
    points.clear();
    corners.clear();
    for (const Vertex& vertex : polygon) {
        points.push_back({Vec3(vertex.position, 0), vertex.uv, Pixel::From(setting.tint(vertex.color)), edge});
    }
    // A fan from corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4. This covers the polygon
    // correctly only while it is convex.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) corners.insert(corners.end(), {0, i - 1, i});
    list.AddTriangles(points, corners);
}

}  // namespace dentwell
