#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_element.h"

namespace dentwell {

class UiMesh;

/// Something that is drawn in its rectangle and can be hit by a pointer. Later siblings lie on top.
class Graphic : public UiElement {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Adds its triangles, in the space of its rectangle. Called only in frames that are drawn.
    virtual void Paint(UiMesh& mesh) = 0;

    /// Whether it stops pointers, however transparent it is.
    bool raycastTarget = true;

private:
    Color color;
};

}  // namespace dentwell
