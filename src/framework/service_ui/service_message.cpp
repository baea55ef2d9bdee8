/*
 * Shows a single text that a timer or a call to Hide takes away again. Show wakes the object,
 * drops the old timer, starts a new one if a duration is given and sets the text.
 */
#include "framework/service_ui/service_message.h"

#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace dentwell::Zelq {

const Registered<ServiceMessage> kTypes;

void ServiceMessage::Describe(Fields& fields) { fields.Required("message", message); }

ServiceMessage& ServiceMessage::Show(std::string text, float duration) {
    CheckUIAgent("ServiceMessage", false);
    ServiceMessage& toast = CheckAgent();
    if (toast.is_empty_template()) return toast;
    toast.gameObject().SetActive(true);
    // A timer left from an earlier toast would hide this one early: shown for 3 seconds and again
    // after 2, it goes at 5 and not at 3.
    toast.StopAllRoutines();
    // Hide acts only on an active object, so this has to follow SetActive.
    if (duration > 0) Hide(duration);
    return toast.SetMessage(std::move(text));
}

void ServiceMessage::Hide(float delay) {
    const Ref<ServiceMessage> toast = Instance();
    if (toast && !toast->is_empty_template() && toast->IsActiveAndEnabled())
        toast->StartRoutine(toast->HideAfter(delay));
}

Routine ServiceMessage::HideAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    gameObject().SetActive(false);
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
    if (!is_empty_template()) message->SetText(std::move(text));
    return *this;
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    if (is_empty_template()) return *this;
    RectTransform& rect = RectTransform::Of(*this);
    const Vec2 point = AnchorPoint(anchor);
    rect.Place({point, point}, {}, rect.SizeDelta(), point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (!is_empty_template()) message->SetAlignment(anchor);
    return *this;
}

}  // namespace dentwell::Zelq
