#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/event.h"

/// The player's vibration switch, and the buzz that it allows: on a desktop, the gamepad's rumble.
namespace dentwell::Zelq::Vibration {

inline constexpr std::string_view settings_enabled = "vibroEnabled";

void Vibrate(std::int64_t milliseconds);
/// Milliseconds of rest and of vibration in turn.
void VibratePattern(std::span<const std::int64_t> pattern);
void Cancel();

bool IsEnabled();
void SetEnabled(bool enabled, bool save_settings = false);
Event<bool>& OnVibroEnabled();
/// Whether this kind of device vibrates at all.
bool IsAllowPlatform();

}  // namespace dentwell::Zelq::Vibration
