/*
 * Runs the drawer of boosts: it lists them, sells them for money or for a rewarded video, and
 * slides in and out. Ownership lives in the save's `Consumables`, and the items only mirror it, so
 * each change goes to both. A purchase that the player can afford is recorded and paid at once;
 * otherwise the item waits in `notEnoughMoneyItem` while the player is offered a video. Once every
 * record is owned, the drawer can close itself after a short delay.
 */
#include "player/consumables/consumable_items_panel.h"

#include <algorithm>

#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "player/hud/money_display.h"
#include "player/widgets/panels.h"
#include "player/widgets/yes_no_panel.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"

namespace dentwell {
namespace {

constexpr float kAutoHideSeconds = 2;

const Registered<ConsumableItemsPanel> kTypes;

}  // namespace

void ConsumableItemsPanel::Describe(Fields& fields) {
    fields.Required("displayMode", displayMode);
    fields.Required("openButton", openButton);
    fields.Required("closeButton", closeButton);
    fields.Required("movePanel", movePanel);
    fields.Required("watchRewardPanel", watchRewardPanel);
    fields.Required("moneyDisplay", moneyDisplay);
    fields.Optional("autoHide", autoHide);
    fields.Required("consumableItems", consumableItems);
}

void ConsumableItemsPanel::OnEnable() {
    for (const Ref<ConsumableItem>& item : consumableItems) {
        item->OnBuyClick.Add(this, &ConsumableItemsPanel::TryToBuyConsumable);
        item->OnUseClick.Add(this, &ConsumableItemsPanel::ConsumableUseClick);
    }
    openButton->onClick.Add(this, &ConsumableItemsPanel::Open);
    closeButton->onClick.Add(this, &ConsumableItemsPanel::Hide);
    watchRewardPanel->OnYesButtonClick.Add(this, &ConsumableItemsPanel::ShowRewarded);
}

void ConsumableItemsPanel::OnDisable() {
    for (const Ref<ConsumableItem>& item : consumableItems) {
        // Items and buttons may already be gone when the panel is disabled, hence the checks here
        // and below.
        if (!item) continue;
        item->OnBuyClick.RemoveAll(this);
        item->OnUseClick.RemoveAll(this);
    }
    if (openButton) openButton->onClick.RemoveAll(this);
    if (closeButton) closeButton->onClick.RemoveAll(this);
    if (watchRewardPanel) watchRewardPanel->OnYesButtonClick.RemoveAll(this);
}

void ConsumableItemsPanel::Start() {
    // Nothing is sold that does nothing: in a level the rules must answer the use button.
    if (displayMode == ConsumableDisplayMode::Use && OnConsumableUseClick.Count() == 0) {
        Log::Error("{}: nothing in this level uses a boost, so the panel stands down", gameObject().Path());
        return gameObject().SetActive(false);
    }
    SaveManager& save = *SaveManager::instance();
    const std::size_t recordsBefore = save.Consumables.size();
    for (const Ref<ConsumableItem>& item : consumableItems) {
        // A boost that the save does not know yet starts as not owned.
        if (!GetItemData(*item)) save.Consumables.push_back({item->Type(), false});
        item->Init(displayMode);
        // Looked up again rather than kept from above, since `push_back` may have moved the
        // records.
        item->SetPurchased(GetItemData(*item)->IsPurchased);
    }
    // Writes only when a record was added: with 3 items and 2 records found, the count grows from
    // 2 to 3 and the save is written.
    if (save.Consumables.size() > recordsBefore) save.Save();
}

// Opened by the player, the drawer has the keys on its first boost rather than on its own way back, which opens where
// they stood. Shown by the garage on arrival, it leaves them to the screen, whose Enter plays: Enter must not buy.
void ConsumableItemsPanel::Open() {
    for (const Ref<ConsumableItem>& item : consumableItems) {
        if (const Ref<Selectable> button = item->ShownButton()) {
            Focus::StartOn(button);
            break;
        }
    }
    Show();
}

void ConsumableItemsPanel::Show() {
    // The flag changes before the slide starts, so a second call during the slide does nothing.
    // `Hide` does the same the other way round.
    if (std::exchange(isShown, true)) return;
    gameObject().SetActive(true);
    movePanel->Show({this, [this] {
                         openButton->gameObject().SetActive(false);
                         closeButton->gameObject().SetActive(true);
                     }});
}

void ConsumableItemsPanel::Hide() {
    if (!std::exchange(isShown, false)) return;
    // Ends a pending countdown. Otherwise a drawer closed by hand after 1 second and opened again
    // at 1.5 would be shut by the old countdown at 2.
    hideRoutine.Stop();
    closeButton->gameObject().SetActive(false);
    openButton->gameObject().SetActive(true);
    // The button is visible at once but cannot be pressed until the panel's callback enables it
    // again.
    openButton->SetInteractable(false);
    movePanel->Hide({this, [this] { openButton->SetInteractable(true); }});
}

// The pointer leads into the save's vector and must not be kept across a `push_back`. Null means
// that the save has no record of this type.
ConsumableItemData* ConsumableItemsPanel::GetItemData(const ConsumableItem& item) {
    auto& records = SaveManager::instance()->Consumables;
    const auto found = std::ranges::find(records, item.Type(), &ConsumableItemData::Type);
    return found == records.end() ? nullptr : &*found;
}

// Asks the save's records, not this panel's items: an unowned record of a type that the panel does
// not show also makes this false.
bool ConsumableItemsPanel::CheckAllItemsPurchased() {
    return std::ranges::all_of(SaveManager::instance()->Consumables, &ConsumableItemData::IsPurchased);
}

// For a change that involves no money, so it writes the save itself.
void ConsumableItemsPanel::SetItemPurchased(ConsumableItem& item, bool purchased) {
    RecordOwnership(item, purchased);
    SaveManager::instance()->Save();
    HideOnceAllAreOwned();
}

// Updates the look and the record in memory but does not write; the caller has to see to that.
void ConsumableItemsPanel::RecordOwnership(ConsumableItem& item, bool purchased) {
    item.SetPurchased(purchased);
    RecordInSave(item.Type(), purchased);
}

// Touches only the save and no item, because `ShowRewarded` also needs it when the panel is gone.
void ConsumableItemsPanel::RecordInSave(ConsumableType type, bool purchased) {
    auto& records = SaveManager::instance()->Consumables;
    if (const auto found = std::ranges::find(records, type, &ConsumableItemData::Type); found != records.end()) {
        found->IsPurchased = purchased;
    } else {
        records.push_back({type, purchased});
    }
}

void ConsumableItemsPanel::HideOnceAllAreOwned() {
    if (autoHide && CheckAllItemsPurchased() && IsActiveAndEnabled()) {
        // A new countdown replaces a running one, so the full delay counts from the latest change.
        hideRoutine.Stop();
        hideRoutine = StartRoutine(AutoHideRoutine());
    }
}

Routine ConsumableItemsPanel::AutoHideRoutine() {
    co_await Seconds(kAutoHideSeconds);
    Hide();
}

void ConsumableItemsPanel::TryToBuyConsumable(ConsumableItem& item) {
    // Having exactly the price is enough: 10 buys a boost for 10, while 9 leads to the video
    // offer.
    if (SaveManager::instance()->money < item.Price()) {
        notEnoughMoneyItem = item;
        return ShowRewardedPanel();
    }
    // In this order one write holds both the boost and its price.
    RecordOwnership(item, true);
    moneyDisplay->DecreaseMoney(item.Price());
    HideOnceAllAreOwned();
}

void ConsumableItemsPanel::ShowRewardedPanel() { watchRewardPanel->Show(true); }

void ConsumableItemsPanel::ShowRewarded() {
    if (!notEnoughMoneyItem) return;
    // The video may end after the panel has gone with its level: the boost it has earned is kept all the same.
    const auto watched = [panel = Ref(this), type = notEnoughMoneyItem->Type()] {
        if (!panel) {
            RecordInSave(type, true);
            return SaveManager::instance()->Save();
        }
        // Taking the item out as it is granted means that a second call finds none and grants
        // nothing more.
        if (const Ref<ConsumableItem> item = std::exchange(panel->notEnoughMoneyItem, {}))
            panel->SetItemPurchased(*item, true);
    };
    // The reward is tied to the save manager and not to this panel, so that it can still arrive
    // after the panel has gone. The second callback only forgets the waiting item, so it can be
    // tied to the panel.
    AdsManager::ShowRewardedAd({SaveManager::instance().Get(), watched}, {this, [this] { notEnoughMoneyItem = {}; }});
}

}  // namespace dentwell
