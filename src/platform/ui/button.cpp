/*
 * Raises `onClick` for a click only while the control accepts input, and adds that event to the
 * inherited fields.
 */
#include "platform/ui/button.h"

#include "platform/prelude.h"

namespace dentwell {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("onClick", onClick);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) onClick.Raise();
}

const Registered<Button> kTypes;

}  // namespace dentwell
