#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell::Zelq {

/// A full-screen click catcher that announces its coming, its going and its clicks.
class CanvasBlocker : public Component, public IPointerClickHandler {
public:
    static Event<bool>& OnCanvasLocked();
    static Event<>& OnClick();

    void OnPointerClick(const PointerEventData&) override { OnClick().Raise(); }

private:
    void OnEnable() override { OnCanvasLocked().Raise(true); }
    void OnDisable() override { OnCanvasLocked().Raise(false); }
};

}  // namespace dentwell::Zelq
