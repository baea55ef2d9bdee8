#pragma once

namespace dentwell::SoundNames {

inline constexpr const char* UiScroll = "ui_scroll";
inline constexpr const char* Click = "Button - Click";

}  // namespace dentwell::SoundNames
