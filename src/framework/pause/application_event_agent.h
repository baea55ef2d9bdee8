#pragma once

#include "framework/events/safe_event.h"
#include "framework/hosts/agent_object.h"

namespace dentwell::Zelq {

/// Relays the application's notifications to code that is no component, and saves the preferences on quit.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    static SafeEvent<bool>& OnPause();
    static SafeEvent<bool>& OnFocus();
    static SafeEvent<>& OnQuit();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace dentwell::Zelq
