#pragma once

#include "framework/events/safe_event.h"
#include "framework/hosts/agent_object.h"
#include "platform/input/key_code.h"

namespace dentwell::Zelq {

/// Watches a shared list of keys, at first only the back key, except during a transition.
class KeyListener : public AgentObject<KeyListener> {
public:
    /// Every listener hears every listed key.
    static SafeEvent<KeyCode>& OnKeyPressed();
    static void AddKey(KeyCode key, Callback<KeyCode> on_pressed = {});
    /// For all listeners.
    static void RemoveKey(KeyCode key);

private:
    void OnBecameAgent() override;
    void Update() override;
};

}  // namespace dentwell::Zelq
