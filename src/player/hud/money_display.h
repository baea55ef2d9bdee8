#pragma once

#include "platform/scene/component.h"

namespace dentwell {

class PopUpRichText;
class Text;

/// The money label, and the way to change the money: each change is saved at once, then counted out on the label.
class MoneyDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void AddMoney(int amount);
    /// There is no floor: check the price first.
    void DecreaseMoney(int amount) { AddMoney(-amount); }

private:
    void Start() override;
    void ShowAmount(int amount);

    Ref<Text> moneyText;
    Ref<PopUpRichText> gainNotice;  // "+25" floating into the label
};

}  // namespace dentwell
