#pragma once

#include "framework/events/safe_event.h"
#include "framework/hosts/agent_object.h"

namespace dentwell::Zelq {

/// Reports flips of the screen between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// It takes no listeners unless the game lets the screen turn both ways.
    static SafeEvent<>& OnOrientationChanged();
    /// As last seen.
    static bool IsLandscape() { return CheckAgent().landscape; }
    static bool CheckLandscapeOrientation();

private:
    void OnBecameAgent() override { landscape = CheckLandscapeOrientation(); }
    void Update() override;

    bool landscape = true;
};

}  // namespace dentwell::Zelq
