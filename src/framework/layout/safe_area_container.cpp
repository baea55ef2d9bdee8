/*
 * Fits a rectangle's anchors to the device's safe area: Update compares the area with the last one
 * seen and calls Refresh just when it has changed.
 */
#include "framework/layout/safe_area_container.h"

#include "framework/events/next_frame_call.h"
#include "framework/layout/get_screen.h"
#include "platform/device/application.h"
#include "platform/device/safe_area.h"
#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"

namespace dentwell::Zelq {

const Registered<SafeAreaContainer> kTypes;

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(Screen::SafeArea().min); }

Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(Screen::SafeArea().Max()); }

void SafeAreaContainer::Refresh(RectTransform& rect, bool ignoreX, bool ignoreY) {
    const Vec2 screen = Screen::Size();
    // Keeps the divisions below from dividing by zero.
    if (screen.x < 1 || screen.y < 1) {
        return NextFrameCall::Add({&rect, [&rect, ignoreX, ignoreY] { Refresh(rect, ignoreX, ignoreY); }});
    }
    // As fractions of the screen: on a width of 2000, an area from 100 to 1900 gives 0.05 and
    // 0.95, while an ignored axis spans 0 to 1.
    const Vec2 min = Screen::SafeArea().min / screen;
    const Vec2 max = Screen::SafeArea().Max() / screen;
    rect.SetAnchors({ignoreX ? 0 : min.x, ignoreY ? 0 : min.y}, {ignoreX ? 1 : max.x, ignoreY ? 1 : max.y});
}

void SafeAreaContainer::Describe(Fields& fields) {
    fields.Optional("ignoreX", ignoreX);
    fields.Optional("ignoreY", ignoreY);
}

void SafeAreaContainer::Awake() {
    container = RectTransform::Of(*this);
    Update();
}

void SafeAreaContainer::Update() {
    // The exchange stores the new area and yields the old one.
    if (std::exchange(lastSafeArea, Screen::SafeArea()) != Screen::SafeArea()) Refresh(*container, ignoreX, ignoreY);
}

}  // namespace dentwell::Zelq
