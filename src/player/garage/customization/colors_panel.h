#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"
#include "platform/scene/instantiate.h"
#include "player/garage/customization/customization_select.h"
#include "player/widgets/click_listener.h"

namespace dentwell {

class Image;
class Material;
class MovePanel;
struct CarColorsData;

class ColorButton : public ClickListener {
public:
    void Describe(Fields& fields) override;
    /// Colours the image beside it, and darkens the tick on a light colour.
    void Init(int colorIndex, Color color, Callback<int> action);
    void ActivateSelectionFrame(bool active);

private:
    void OnClick() override { onClick(index); }

    Ref<Image> selectedFrameImage;
    Ref<Image> tickImage;
    Color tickOnLight;
    int index = 0;
    Callback<int> onClick;
};

/// The palette, which slides in. Paint is free. The swatch of the colour the car wears is framed.
class ColorsPanel : public Component {
public:
    CustomizationSelectHandler OnColorSelect;
    /// Open as it starts to slide in; closed once it has left.
    Event<bool> OnPanelVisibilityChange;

    void Describe(Fields& fields) override;
    void Open();
    void Close();
    /// Switches the panel and the button that opens it. Taking it away also closes it.
    void SetOffered(bool offered);
    void SetOpenButtonInteractable(bool interactable);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SelectColor(int index);
    void Closed();
    /// Frames the swatch that matches the car's paint, if any does: a car that was never painted may wear its own.
    void MarkWornColor();

    Asset<CarColorsData> carColorsData;
    Asset<Material> currentPaint;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<MovePanel> movePanel;
    std::vector<Ref<ColorButton>> colorButtons;
    int wornColor = -1;
    Template colorButtonTemplate;
    Ref<Transform> colorButtonsContent;
};

}  // namespace dentwell
