#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class Image;
class Selectable;
namespace Zelq {
class LanguageTextKey;
}

namespace Vorn {
class CarController;
}

/// Whether a boost of that type would change anything now: a repair does nothing for a whole car, nor nitro for a
/// full tank, and the level keeps such a boost rather than use it up.
bool WouldHelp(ConsumableType type, const Vorn::CarController& car);

/// `Buy` is the menu's shop. `Use` is a level's panel, which also sells what is not owned.
enum class ConsumableDisplayMode { Buy = 0, Use = 1 };

/// One boost on a `ConsumableItemsPanel`.
class ConsumableItem : public Component {
public:
    Event<ConsumableItem&> OnBuyClick;
    Event<ConsumableItem&> OnUseClick;

    void Describe(Fields& fields) override;

    ConsumableType Type() const { return type; }
    int Price() const { return price; }
    void Init(ConsumableDisplayMode mode);
    /// Only the look: the panel keeps the save.
    void SetPurchased(bool owned);
    /// Its button that is shown, to buy or to use it; empty when neither is.
    Ref<Selectable> ShownButton() const;
    void BuyClick() { OnBuyClick.Raise(*this); }
    void UseClick() { OnUseClick.Raise(*this); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OfferForSale();

    ConsumableType type = ConsumableType::None;
    int price = 10;
    Ref<Button> buyButton;
    Ref<Button> useButton;
    Ref<Image> icon;
    Ref<Image> purchasedIcon;
    Ref<Zelq::LanguageTextKey> priceText;

    Color enabledIconColor;
    ConsumableDisplayMode displayMode = ConsumableDisplayMode::Buy;
};

}  // namespace dentwell
