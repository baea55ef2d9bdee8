#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {
class Selectable;
}

namespace dentwell::Zelq {

/// Base of a component that takes clicks, but none while a control on its object is not interactable.
class PointerClickBase : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;
    virtual void Click(const PointerEventData& event) = 0;

private:
    Ref<Selectable> selectable;
};

class PointerClickHandler : public PointerClickBase {
public:
    void Describe(Fields& fields) override;
    PointerClickHandler& OnClick(Callback<const PointerEventData&> action);

    Event<const PointerEventData&> click;

private:
    void Click(const PointerEventData& event) override { click.Raise(event); }
};

}  // namespace dentwell::Zelq
