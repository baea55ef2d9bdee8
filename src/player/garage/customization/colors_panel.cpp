/*
 * Fills a palette of swatches from the car colours data and reports a pick through OnColorSelect.
 * Nothing here paints the car: the frame is placed by comparing currentPaint with the palette, so
 * it moves only once a listener has changed that material. Opening and closing each start a slide
 * on movePanel and leave the last step to its callback, which enables the close button after the
 * slide in and hands back the open button after the slide out.
 */
#include "player/garage/customization/colors_panel.h"

#include "platform/prelude.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/image.h"
#include "player/catalogue/customization_data.h"
#include "player/widgets/panels.h"

namespace dentwell {

const Registered<ColorButton, ColorsPanel> kTypes;

void ColorButton::Describe(Fields& fields) {
    ClickListener::Describe(fields);
    fields.Required("selectedFrameImage", selectedFrameImage);
    fields.Required("tickImage", tickImage);
    fields.Required("tickOnLight", tickOnLight);
}

// The action is called with colorIndex, so it must be the colour's place in AvailableColors. A
// white swatch has a luma of 1, above 0.6, and gets tickOnLight; a black one, at 0, keeps the tick
// colour it already has.
void ColorButton::Init(int colorIndex, Color color, Callback<int> action) {
    index = colorIndex;
    onClick = std::move(action);
    gameObject().SetName(fmt::format("Color_{}", index));
    GetComponent<Image>()->SetColor(color);
    if (color.Luma() > 0.6f) tickImage->SetColor(tickOnLight);
}

void ColorButton::ActivateSelectionFrame(bool active) { selectedFrameImage->gameObject().SetActive(active); }

void ColorsPanel::Describe(Fields& fields) {
    fields.Required("carColorsData", carColorsData);
    fields.Required("currentPaint", currentPaint);
    fields.Required("openButton", openButton);
    fields.Required("closeButton", closeButton);
    fields.Required("movePanel", movePanel);
    fields.Optional("colorButtons", colorButtons);
    fields.Required("colorButtonTemplate", colorButtonTemplate);
    fields.Required("colorButtonsContent", colorButtonsContent);
}

void ColorsPanel::Awake() {
    const std::vector<Color>& colors = carColorsData->AvailableColors;
    if (colors.size() != colorButtons.size()) {
        Log::Warning("ColorsPanel: colors.Length ({}) != colorButtons.Length ({})", colors.size(), colorButtons.size());
    }
    if (colorButtons.size() < colors.size()) {
        colorButtons.push_back(Instantiate(colorButtonTemplate, colorButtonsContent)->GetComponent<ColorButton>());
    }
    // Buttons beyond the palette are switched off and get no action: with 10 buttons and 8
    // colours, buttons 8 and 9 are hidden.
    for (int i = 0; i < std::ssize(colorButtons); ++i) {
        const bool hasColor = i < std::ssize(colors);
        if (hasColor) colorButtons[i]->Init(i, colors[i], {this, &ColorsPanel::SelectColor});
        colorButtons[i]->gameObject().SetActive(hasColor);
    }
    MarkWornColor();
}

void ColorsPanel::OnEnable() {
    openButton->onClick.Add(this, &ColorsPanel::Open);
    closeButton->onClick.Add(this, &ColorsPanel::Close);
}

void ColorsPanel::OnDisable() {
    if (openButton) openButton->onClick.RemoveAll(this);
    if (closeButton) closeButton->onClick.RemoveAll(this);
}

void ColorsPanel::SelectColor(int index) {
    // Listeners run first, so that a repaint they make is already in currentPaint when
    // MarkWornColor reads it. The other way round, the frame would stay on the old colour.
    OnColorSelect.Raise(CustomizationType::Color, index);
    MarkWornColor();
}

void ColorsPanel::MarkWornColor() {
    const std::vector<Color>& colors = carColorsData->AvailableColors;
    // Without a match this is the palette's size: with 8 colours it is 8, an index the loop never
    // reaches, so no swatch is framed. If the palette holds the same colour twice, the first one
    // is framed.
    const auto worn = std::ranges::find(colors, currentPaint->color) - colors.begin();
    wornColor = static_cast<int>(worn);
    for (int i = 0; i < std::ssize(colorButtons) && i < std::ssize(colors); ++i) {
        colorButtons[i]->ActivateSelectionFrame(i == worn);
    }
}

void ColorsPanel::Open() {
    closeButton->gameObject().SetActive(true);
    SetOpenButtonInteractable(false);
    // The keys start on the colour the car wears, or on the first of a car painted off the palette.
    const int start = wornColor >= 0 && wornColor < std::ssize(colorButtons) ? wornColor : 0;
    if (!colorButtons.empty()) Focus::StartOn(colorButtons[start]->GetComponent<Selectable>());
    movePanel->Show({this, [this] { closeButton->SetInteractable(true); }});
    OnPanelVisibilityChange.Raise(true);
}

void ColorsPanel::Close() {
    closeButton->SetInteractable(false);
    movePanel->Hide({this, &ColorsPanel::Closed});
}

void ColorsPanel::Closed() {
    closeButton->gameObject().SetActive(false);
    SetOpenButtonInteractable(true);
    OnPanelVisibilityChange.Raise(false);
}

void ColorsPanel::SetOffered(bool offered) {
    // Open switches the close button on and Closed switches it off, so its active state tells
    // whether the panel is out, slides included.
    if (!offered && closeButton->gameObject().ActiveSelf()) Close();
    gameObject().SetActive(offered);
    openButton->gameObject().SetActive(offered);
    if (offered) MarkWornColor();
}

void ColorsPanel::SetOpenButtonInteractable(bool interactable) { openButton->SetInteractable(interactable); }

}  // namespace dentwell
