#pragma once

#include "platform/ui/ui_mesh.h"

namespace dentwell {

/// How the points of a rectangle are leant and coloured.
struct Brush {
    Rect rect;
    Color color;
    Color shade;
    Vec2 shadeTowards{0, -1};
    float slant = 0;

    Vec2 Leant(Vec2 point) const { return {point.x + (point.y - rect.Center().y) * slant, point.y}; }
    UiMesh::Vertex At(Vec2 point, Vec2 uv) const;
    void AddRect(UiMesh& mesh, const Rect& part, const Rect& uv) const;
};

/// A rounded rectangle, a ring along its edge, or its shadow. Lengths are canvas units.
struct Shape {
    float radius = 0;
    float thickness = 0;
    float blur = 0;
    Vec2 offset;  // of the shadow
};

/// Stretches a small picture of the shape's corners, which is smoother and takes fewer triangles than an outline.
void PaintShape(UiMesh& mesh, const Brush& brush, const Shape& shape);

}  // namespace dentwell
