/*
 * Passes a click on to the derived class unless the control found in Awake refuses interaction;
 * the concrete handler raises it as an event.
 */
#include "framework/widgets/pointer_click_handler.h"

#include "platform/prelude.h"
#include "platform/ui/selectable.h"

namespace dentwell::Zelq {

const Registered<PointerClickHandler> kTypes;

void PointerClickBase::Awake() { selectable = GetComponent<Selectable>(); }

void PointerClickBase::OnPointerClick(const PointerEventData& event) {
    // Without a control on the object, every click counts.
    if (!selectable || selectable->IsInteractable()) Click(event);
}

void PointerClickHandler::Describe(Fields& fields) { fields.Optional("click", click); }

PointerClickHandler& PointerClickHandler::OnClick(Callback<const PointerEventData&> action) {
    click.Add(std::move(action));
    return *this;
}

}  // namespace dentwell::Zelq
