#pragma once

#include "framework/events/safe_event.h"

/// The game's one pause: it stops game time, tweens and sound.
namespace dentwell::Zelq::PauseManager {

/// The player's pause. While it lasts, the application coming back to the front does not end it.
void SetPause(bool pause);
void TogglePause();
bool IsPaused();
/// Resuming always sets the time scale to 1: a slow motion restores itself from here.
SafeEvent<bool>& OnPause();

}  // namespace dentwell::Zelq::PauseManager
