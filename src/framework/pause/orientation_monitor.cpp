#include "framework/pause/orientation_monitor.h"

#include "platform/device/application.h"

namespace dentwell::Zelq {
namespace {

bool WakeIfScreenCanFlip() {
    const Screen::Wishes& screen = Screen::Settings();
    const bool canFlip = (screen.rotateToLandscapeLeft || screen.rotateToLandscapeRight) &&
                         (screen.rotateToPortrait || screen.rotateToPortraitUpsideDown);
    if (canFlip) OrientationMonitor::CheckAgent().SetEnabled(true);
    return canFlip;
}

void RestWhenUnneeded() {
    const Ref<OrientationMonitor> agent = OrientationMonitor::Instance();
    if (agent && !OrientationMonitor::OnOrientationChanged()) agent->SetEnabled(false);
}

struct OrientationEvents {
    SafeEvent<> changed{{&WakeIfScreenCanFlip, &RestWhenUnneeded}};
};

}  // namespace

SafeEvent<>& OrientationMonitor::OnOrientationChanged() { return RunState<OrientationEvents>().changed; }

bool OrientationMonitor::CheckLandscapeOrientation() { return Screen::Width() >= Screen::Height(); }

void OrientationMonitor::Update() {
    if (!OnOrientationChanged() || landscape == CheckLandscapeOrientation()) return;
    landscape = !landscape;
    OnOrientationChanged().Invoke();
}

}  // namespace dentwell::Zelq
