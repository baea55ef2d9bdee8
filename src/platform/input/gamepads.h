#pragma once

union SDL_Event;

namespace dentwell::Gamepad {

/// Opens and closes pads as they come and go, and feeds in what they report.
void Handle(const SDL_Event& event);

}  // namespace dentwell::Gamepad
