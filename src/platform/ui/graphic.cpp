/*
 * Describes the fields that graphics share and offers SetColor as a named operation.
 */
#include "platform/ui/graphic.h"

namespace dentwell {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("raycastTarget", raycastTarget);
    fields.Operation("SetColor", this, &Graphic::SetColor);
}

}  // namespace dentwell
