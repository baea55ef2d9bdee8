#include "framework/localization/sliding_panel.h"

#include "framework/events/next_frame_call.h"
#include "framework/localization/language_pickers.h"
#include "framework/localization/languages.h"
#include "framework/service_ui/do_smooth_instruction.h"
#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace dentwell::Zelq {

const Registered<SlidingPanel> kTypes;

void SlidingPanel::Describe(Fields& fields) {
    fields.Optional("default_hidden", default_hidden);
    fields.Optional("sliderDeuration", sliderDeuration);
    fields.Required("slide_direction", slide_direction);
    fields.Optional("Rotator", Rotator);
    fields.Optional("scroller", scroller);
    fields.Operation("ShowMenu", this, &SlidingPanel::ShowMenu);
}

void SlidingPanel::Init() {
    if (!scroller) scroller = GetComponentInChildren<ScrollRect>();
    if (scroller) {
        children = scroller->content->GetComponentsInChildren<LangToggle>();
    } else {
        ZelqDebugExtensions::Warning(ZelqDebug::Localization, Path() + " has no scroll view among its children");
    }
    if (Rotator) Rotator->SetLocalRotation({});
    sliderShown = !default_hidden;
    if (default_hidden) transform().SetLocalPosition(GetSlidingTarget(false));
}

Vec3 SlidingPanel::GetSlidingTarget(bool show) const {
    return show ? Vec3(RectTransform::Of(*this).Size() * slide_direction, 0) : Vec3();
}

float SlidingPanel::GetScrollPos(int index) const {
    return children.size() < 2 ? 1 : static_cast<float>(index) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float position) {
    if (scroller->vertical) scroller->SetVerticalNormalizedPosition(1 - position);
    if (scroller->horizontal) scroller->SetHorizontalNormalizedPosition(position);
}

void SlidingPanel::ShowMenu() {
    StopAllRoutines();
    sliderShown = !sliderShown;

    const auto current = std::ranges::find_if(
        children, [](const Ref<LangToggle>& toggle) { return toggle && toggle->lang() == Languages::GetLanguage(); });
    if (sliderShown && current != children.end()) {
        const float position = GetScrollPos(static_cast<int>(current - children.begin()));
        NextFrameCall::Add({this, [this, position] { ScrollToActive(position); }});
    }

    sliding = StartRoutine(DoSmoothInstruction(transform().LocalPosition(), GetSlidingTarget(sliderShown),
                                               sliderDeuration, {&transform(), &Transform::SetLocalPosition})
                               .Run());
    if (!Rotator) return;
    turning = StartRoutine(DoSmoothInstruction(Vec3(0, 0, Angle(Quat(), Rotator->LocalRotation())),
                                               Vec3(0, 0, sliderShown ? 180 : 0), sliderDeuration,
                                               {Rotator.Get(), &Transform::SetLocalEulerAngles})
                               .Run());
}

}  // namespace dentwell::Zelq
