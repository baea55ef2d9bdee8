#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace dentwell {

/// The way in which a partly filled image grows.
enum class FillMethod { None, Right, Left, Up, Down, Radial };

/// How a picture meets a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture or, without a sprite, a plain shape: rounded, slanted, shaded, hollow, with a border and a shadow.
class Image final : public Graphic {
public:
    struct Border {
        float width = 0;
        Color color;
        void Describe(Fields& fields);
    };

    /// Lies round the shape, never under it. In a bright colour it is a glow.
    struct Shadow {
        float blur = 0;
        Color color = kBlack.WithAlpha(0.4f);
        Vec2 offset;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Paint(UiMesh& mesh) override;

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    ImageFit fit = ImageFit::Stretch;  // an icon is always contained
    float radius = 0;                  // a large one makes a pill or a disc
    float slant = 0;                   // how far the top leans to the right, as a share of the height
    float thickness = 0;               // above 0 the shape is a ring
    Color shade;                       // multiplies the colour at the far end of a gradient
    Vec2 shadeTowards{0, -1};
    Border border;
    Shadow shadow;
    FillMethod fill = FillMethod::None;
    float fillStart = 0;  // degrees clockwise from the top, for a radial fill
    float fillArc = 360;  // degrees at full; negative runs anticlockwise
    /// Draws nothing, and instead cuts its shape out of what its parent and its earlier siblings draw.
    bool cutOut = false;

    /// Its outline in its own space, anticlockwise.
    std::vector<Vec2> Outline() const;

private:
    Rect PictureRect(Vec2 pictureSize) const;
    /// Confines the mesh to the filled part, or gives a shorter rectangle to draw instead.
    Rect ApplyFill(UiMesh& mesh, Rect rect) const;
    void PaintPicture(UiMesh& mesh, const Rect& rect) const;
    void PaintSlices(UiMesh& mesh, const Rect& rect) const;
    void PaintIcon(UiMesh& mesh) const;

    Asset<Sprite> sprite;
    float fillAmount = 1;
};

}  // namespace dentwell
