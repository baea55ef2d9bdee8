#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/localization/localization_text.h"

/// The texts that ship with the game: content/texts/*.yaml, one file a feature with its languages side by side,
/// merged into one table a language. A key that lacks a language or is defined twice throws a `ContentError`.
namespace dentwell::Zelq::BundledTexts {

/// Null for a language that is not bundled.
const LocalizationText* Find(Language language);
/// The merged table as the JSON file that it stands in for, such as "LanguageText/Textenglish.json".
std::optional<std::string> ReadFile(std::string_view file);

}  // namespace dentwell::Zelq::BundledTexts
