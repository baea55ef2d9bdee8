#pragma once

#include "platform/content/asset.h"
#include "player/widgets/click_listener.h"
#include "save/saved_enums.h"

namespace dentwell {

class Image;
class Sprite;
class Text;
struct CustomizationItem;

/// What stands in for the picture of an item that has none.
struct ItemPlaceholders {
    Asset<Sprite> forSale;
    Asset<Sprite> owned;
};

/// One rim, skin or trail in a list.
class CustomizationItemButton : public ClickListener {
public:
    Event<CustomizationItemButton&> OnClicked;

    void Describe(Fields& fields) override;
    void Init(CustomizationType itemType, const CustomizationItem& item, const ItemPlaceholders& placeholders,
              bool owned);
    /// Takes the price off.
    void Buy() { SetOwned(true); }
    void Select() { ActivateSelectionFrame(true); }
    void Deselect() { ActivateSelectionFrame(false); }
    void ActivateSelectionFrame(bool active);

    CustomizationType Type() const { return type; }
    int Index() const { return index; }
    /// 0 once it is owned.
    int Price() const { return price; }

private:
    void OnClick() override { OnClicked.Raise(*this); }
    void SetOwned(bool owned);

    Ref<Text> priceText;
    Ref<Image> moneyIconImage;
    Ref<Image> iconImage;
    Ref<Image> defaultImage;
    Ref<Image> purchasedImage;
    Ref<Image> selectedFrameImage;

    CustomizationType type = CustomizationType::None;
    int index = 0;
    int price = 0;
    bool isIconAvailable = false;
};

}  // namespace dentwell
