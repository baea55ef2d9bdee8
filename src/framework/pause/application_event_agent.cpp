#include "framework/pause/application_event_agent.h"

#include "platform/storage/preferences.h"

namespace dentwell::Zelq {
namespace {

constexpr SubscriptionHooks kNeedsAgent{.beforeAdd = [] {
    ApplicationEventAgent::CheckAgent();
    return true;
}};

struct ApplicationEvents {
    SafeEvent<bool> applicationPause{kNeedsAgent};
    SafeEvent<bool> applicationFocus{kNeedsAgent};
    SafeEvent<> applicationQuit{kNeedsAgent};
};

}  // namespace

SafeEvent<bool>& ApplicationEventAgent::OnPause() { return RunState<ApplicationEvents>().applicationPause; }
SafeEvent<bool>& ApplicationEventAgent::OnFocus() { return RunState<ApplicationEvents>().applicationFocus; }
SafeEvent<>& ApplicationEventAgent::OnQuit() { return RunState<ApplicationEvents>().applicationQuit; }

void ApplicationEventAgent::OnApplicationPause(bool paused) { OnPause().Invoke(paused); }

void ApplicationEventAgent::OnApplicationFocus(bool focused) { OnFocus().Invoke(focused); }

void ApplicationEventAgent::OnApplicationQuit() {
    OnQuit().Invoke();
    Preferences::Save();
}

}  // namespace dentwell::Zelq
