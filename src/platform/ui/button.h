/*
 * A selectable control that takes pointer clicks and hands them on to whatever is bound to
 * `onClick`.
 */
#pragma once

#include "platform/ui/selectable.h"

namespace dentwell {

class Button : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    Event<> onClick;
};

}  // namespace dentwell
