#pragma once

namespace dentwell::Zelq {

/// The sound groups, in the order of the settings' `audio_groups`.
enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2 };

}  // namespace dentwell::Zelq
