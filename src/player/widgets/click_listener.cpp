/*
 * Subscribes the virtual OnClick to a button on enable and takes it off again on disable, so a
 * disabled component hears no clicks.
 */
#include "player/widgets/click_listener.h"

#include "platform/prelude.h"
#include "platform/ui/button.h"

namespace dentwell {

void ClickListener::Describe(Fields& fields) { fields.Optional("button", button); }

void ClickListener::OnEnable() {
    if (!button) button = GetComponent<Button>();
    button->onClick.Add(this, &ClickListener::OnClick);
}

void ClickListener::OnDisable() {
    if (button) button->onClick.Remove(this, &ClickListener::OnClick);
}

}  // namespace dentwell
