#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace dentwell {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace dentwell

namespace dentwell::Zelq {

/// Builds plain screens in code, for the developer menu. What players see is made from the UI kit instead.
/// A `Rect` here is an anchored position and a size; a `positionY` counts down from the parent's top.
class CanvasConstructor {
public:
    /// Slides and colours the flag of a built toggle.
    class ChangeToggle : public Component {
    public:
        void OnChange(bool on);

        Ref<Image> background;
        Ref<Text> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;
    };

    /// A window's root that fills the service canvas, or the rectangle.
    explicit CanvasConstructor(std::string name);
    CanvasConstructor(std::string name, RectTransform& canvasRect);

    static RectTransform& CreateCanvas(std::string name, RenderMode mode, int sortingOrder = 0);
    static RectTransform& CreateSimpleCanvas();

    static RectTransform& AddObject(std::string name, RectTransform& parent);
    static RectTransform& AddObject(std::string name, RectTransform& parent, Anchors anchor, Rect rect, Vec2 pivot);
    static RectTransform& AddHorizontal(RectTransform& parent);
    static RectTransform& AddHorizontal(RectTransform& parent, float height, float positionY);
    static RectTransform& AddVertical(RectTransform& parent);
    static Text& AddText(RectTransform& parent, Anchors anchor, Rect rect, Vec2 pivot);
    static Text& AddText(RectTransform& parent, Anchors anchor, float height = 0);
    static Text& AddText(std::string label, RectTransform& parent, float height, float positionY);
    static Button& AddButton(RectTransform& parent, std::string label, Action onClick);
    /// `onChange` hears later changes, not the first state.
    static Toggle& AddToggle(RectTransform& parent, std::string label, bool isOn,
                             Callback<ChangeToggle&, bool> onChange);
    /// A scroll area that fills the parent. It gives the content, whose `ParentRect()` is the view.
    static RectTransform& AddRectView(RectTransform& parent, float contentHeight);
    static InputField& AddInputField(RectTransform& parent);

    Ref<GameObject> baseObject;
    Ref<RectTransform> baseTran;
};

}  // namespace dentwell::Zelq
