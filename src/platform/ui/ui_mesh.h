#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/planar.h"

namespace dentwell {

class Font;

/// What canvas groups and the states of controls do to a colour.
struct Tint {
    float alpha = 1;
    float grey = 0;  // the share of the colour that is drained
    float gain = 1;
    float lift = 0;  // towards white

    Color operator()(Color color) const;
};

/// What a graphic paints into: convex polygons in the graphic's own space. Masks and fills are cut from the polygons
/// here, so that neither costs a draw call or a hidden pixel.
class UiMesh {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    using Polygon = std::vector<Vertex>;

    /// Where the next graphic goes; `clip` is in the space that `place` leads to.
    struct Setting {
        Affine place;
        Tint tint;
        std::span<const HalfPlane> clip;
    };

    UiMesh(DrawList& target, float canvasScale, bool worldSpace)
        : list(target), pixelsPerUnit(canvasScale), inWorld(worldSpace) {}

    /// Opens or closes a hole in what is painted meanwhile. The outline is in the canvas's space.
    void SetHole(std::span<const Vec2> outline, bool open);
    void Begin(Setting next);
    /// Until the next graphic, only what lies in one of these is kept.
    void KeepOnly(std::vector<Convex> pieces) { kept = std::move(pieces); }

    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Whether the graphic's axes and units are the screen's, so that it can sit on whole pixels.
    bool IsUpright() const { return upright; }
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& rect) const;

    /// Empty is white.
    void Use(const Asset<Texture>& texture, bool additive = false) { Use(texture, additive, false); }
    void Add(std::span<const Vertex> polygon);
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// `size` is the em and `grow` fattens it, both in units.
    void AddGlyph(const Font& font, unsigned glyph, Vec2 pen, float size, Color color, float grow = 0);

private:
    void Use(const Asset<Texture>& texture, bool additive, bool distanceField);
    void Place(Polygon& polygon);
    void Emit(const Polygon& polygon);

    DrawList& list;
    float pixelsPerUnit;
    bool inWorld;
    Setting setting;
    std::vector<Convex> kept;
    bool upright = false;
    DrawState state;
    bool stateSent = false;
    float edge = 0.5f;

    // Kept for their memory.
    Polygon working;
    Polygon spare;
    std::vector<DrawVertex> points;
    std::vector<std::uint32_t> corners;
};

}  // namespace dentwell
