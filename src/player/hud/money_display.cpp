/*
 * Shows the saved money and carries out changes to it. The balance itself changes at once, while a
 * tween makes the label catch up.
 */
#include "player/hud/money_display.h"

#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "player/widgets/notices.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

const Registered<MoneyDisplay> kTypes;

constexpr float kCountSeconds = 1;

}  // namespace

void MoneyDisplay::Describe(Fields& fields) {
    fields.Required("moneyText", moneyText);
    fields.Optional("gainNotice", gainNotice);
}

void MoneyDisplay::Start() { ShowAmount(SaveManager::instance()->money); }

void MoneyDisplay::AddMoney(int amount) {
    SaveManager& save = *SaveManager::instance();
    // Must come before the balance changes, as both ends are worked out from the old one: 100 plus
    // 25 counts from 100 to 125.
    Tween::Between(*this, save.money, save.money + amount, kCountSeconds, [this](int shown) { ShowAmount(shown); });
    save.money += amount;
    save.Save();
    // Spending passes a negative amount and shows no notice.
    if (gainNotice && amount > 0) gainNotice->ShowText(fmt::format("+{}", amount));
}

void MoneyDisplay::ShowAmount(int amount) { moneyText->SetText(std::to_string(amount)); }

}  // namespace dentwell
