#pragma once

namespace dentwell::SoundNames {

inline constexpr const char* UiScroll = "ui_scroll";
inline constexpr const char* Click = "Button - Click";
inline constexpr const char* UiOpen = "ui_open";
inline constexpr const char* UiClose = "ui_close";
/// A refusal: too little money, or something locked.
inline constexpr const char* UiError = "ui_error";

}  // namespace dentwell::SoundNames
