#pragma once

#include "platform/scene/component.h"

namespace dentwell {

/// The ear. The one enabled last hears; without any, the main camera does.
/// The static functions address the whole output and need no listener.
class AudioListener : public Component {
public:
    /// The master volume, in 0..1.
    static float Volume();
    static void SetVolume(float volume);

    /// Freezes every source but those that ignore the listener's pause. They still count as playing.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Freezes every source without touching the pause, as a phone does while a full-screen ad covers the game.
    static bool IsHeld();
    static void SetHeld(bool held);

    /// Empty when no listener is enabled.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dentwell
