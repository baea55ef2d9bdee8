#pragma once

#include <vector>

#include "player/consumables/consumable_item.h"

namespace dentwell {

class MoneyDisplay;
class MovePanel;
class YesNoPanel;
struct ConsumableItemData;

/// The sliding panel of one-shot boosts, sold for money or else for a rewarded video.
class ConsumableItemsPanel : public Component {
public:
    /// The level answers with `SetItemPurchased(item, false)` and the boost's effect.
    Event<ConsumableItem&> OnConsumableUseClick;

    void Describe(Fields& fields) override;

    bool IsShown() const { return isShown; }
    void Show();
    void Hide();

    /// Saves.
    void SetItemPurchased(ConsumableItem& item, bool purchased);
    /// Null when the save has no record of the item's type.
    static ConsumableItemData* GetItemData(const ConsumableItem& item);
    /// Of all the save's records, also those that this panel does not show.
    static bool CheckAllItemsPurchased();
    void TryToBuyConsumable(ConsumableItem& item);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ConsumableUseClick(ConsumableItem& item) { OnConsumableUseClick.Raise(item); }
    void Open();
    void ShowRewardedPanel();
    void ShowRewarded();
    /// Without saving.
    void RecordOwnership(ConsumableItem& item, bool purchased);
    static void RecordInSave(ConsumableType type, bool purchased);
    void HideOnceAllAreOwned();
    Routine AutoHideRoutine();

    ConsumableDisplayMode displayMode = ConsumableDisplayMode::Buy;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<MovePanel> movePanel;
    Ref<YesNoPanel> watchRewardPanel;
    Ref<MoneyDisplay> moneyDisplay;
    bool autoHide = false;  // once everything is owned
    std::vector<Ref<ConsumableItem>> consumableItems;

    RoutineHandle hideRoutine;
    Ref<ConsumableItem> notEnoughMoneyItem;  // waits for the video
    bool isShown = false;
};

}  // namespace dentwell
