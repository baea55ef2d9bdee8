#pragma once

#include "platform/ui/ui_element.h"

namespace dentwell {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// The top of a tree of UI. On the screen it is scaled so that `referenceResolution` just fits, and grows along the
/// other axis; in the world it keeps its own rectangle and transform, and is read from behind, looking along +z.
/// Inside another canvas it may give its branch a sorting order of its own. Disabled, it hides its branch.
class Canvas final : public UiElement {
public:
    /// A new root object with a screen canvas.
    static Ref<Canvas> Create(std::string name, int sortingOrder = 0, Vec2 referenceResolution = kDefaultResolution);

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -1001; }

    RenderMode Mode() const { return renderMode; }
    void SetMode(RenderMode mode);
    /// Higher is drawn later and hit first.
    int SortingOrder() const;
    bool HasOwnOrder() const { return sortingOrder.has_value(); }
    void SetSortingOrder(int order);
    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// The outermost canvas round this one, or this one.
    const Canvas& RootCanvas() const;
    /// Sizes a screen canvas to the screen. The engine does so in every frame.
    void FitScreen();

    /// A world canvas takes pointers only through this camera.
    Ref<Camera> worldCamera;

private:
    static constexpr Vec2 kDefaultResolution{1280, 720};

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void FindPlace();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::optional<int> sortingOrder;
    Vec2 referenceResolution = kDefaultResolution;
    Ref<Canvas> outer;
    glm::ivec2 fittedScreen;
    std::uint32_t fittedVersion = 0;
};

/// Fades, disables or lets pointers through everything below it; the three are independent.
class CanvasGroup final : public UiElement {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// All three at once.
    void SetShown(bool shown);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips what is below it to its rectangle, for the eye and for pointers.
class Mask final : public UiElement {
public:
    void Describe(Fields& fields) override;

    float radius = 0;
};

}  // namespace dentwell
