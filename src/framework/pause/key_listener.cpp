#include "framework/pause/key_listener.h"

#include "framework/scenes/scene_loader_base.h"
#include "platform/input/input.h"

namespace dentwell::Zelq {
namespace {

bool WakeListener() {
    KeyListener::CheckAgent().SetEnabled(true);
    return true;
}

void RestWhenUnneeded();

struct WatchedKeys {
    std::vector<KeyCode> keys_to_check{KeyCode::Escape};
    SafeEvent<KeyCode> on_key_pressed{{&WakeListener, &RestWhenUnneeded}};
};

void RestWhenUnneeded() {
    const WatchedKeys& watched = RunState<WatchedKeys>();
    const Ref<KeyListener> agent = KeyListener::Instance();
    if (agent) agent->SetEnabled(watched.on_key_pressed && !watched.keys_to_check.empty());
}

}  // namespace

SafeEvent<KeyCode>& KeyListener::OnKeyPressed() { return RunState<WatchedKeys>().on_key_pressed; }

void KeyListener::AddKey(KeyCode key, Callback<KeyCode> on_pressed) {
    std::vector<KeyCode>& keys = RunState<WatchedKeys>().keys_to_check;
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    OnKeyPressed().Add(std::move(on_pressed));
    RestWhenUnneeded();
}

void KeyListener::RemoveKey(KeyCode key) {
    std::erase(RunState<WatchedKeys>().keys_to_check, key);
    RestWhenUnneeded();
}

void KeyListener::OnBecameAgent() { RestWhenUnneeded(); }

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    const std::vector<KeyCode>& keys = RunState<WatchedKeys>().keys_to_check;
    // By index, since a listener may change the list.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Input::GetKeyDown(keys[i])) OnKeyPressed().Invoke(keys[i]);
    }
}

}  // namespace dentwell::Zelq
