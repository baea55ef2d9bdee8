/*
 * Keeps the blocker's two static events in the run's state, so that listeners can subscribe
 * without having a blocker at hand.
 */
#include "framework/service_ui/canvas_blocker.h"

#include "platform/prelude.h"

namespace dentwell::Zelq {
namespace {

struct BlockerEvents {
    Event<bool> locked;
    Event<> clicked;
};

const Registered<CanvasBlocker> kTypes;

}  // namespace

Event<bool>& CanvasBlocker::OnCanvasLocked() { return RunState<BlockerEvents>().locked; }

Event<>& CanvasBlocker::OnClick() { return RunState<BlockerEvents>().clicked; }

}  // namespace dentwell::Zelq
