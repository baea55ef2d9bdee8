#pragma once

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/events/safe_event.h"
#include "framework/localization/language.h"
#include "platform/content/asset.h"

namespace dentwell {
class AudioClip;
}

namespace dentwell::Zelq {

class LocalizationStorage;
struct LocalizationText;

/// Texts and voice clips by key, in the current language.
namespace LocalizationManager {

/// "####" for an unknown key.
std::string GetString(std::string_view key);
/// An unknown key with an empty default is an error.
std::string GetString(std::string_view key, std::string_view defValue);
/// Puts the values in place of "{0}", "{1}" and so on.
std::string FillIn(std::string_view text, std::span<const std::string> values);

/// `Format("race.place", 2, 8)` for the text "Place {0} of {1}".
template <class... Values>
std::string Format(std::string_view key, const Values&... values) {
    const std::string texts[] = {fmt::format("{}", values)...};
    return FillIn(GetString(key), texts);
}

/// Whether a text table has been loaded.
bool HasTexts();

/// Names are matched ignoring case. The current language's clips come before the neutral ones.
Asset<AudioClip> GetSound(std::string_view name);
/// False until the start-up has listed the clips; asking for one before that is an error.
bool HasSounds();
void AddSound(const Asset<AudioClip>& clip, bool multilanguage);

Language GetLanguage();
void SetLanguage(Language language);
/// Raised when a language becomes current, and again if its texts arrive later than that.
SafeEvent<Language>& OnLanguageLoaded();

/// `Language::None` detects the language.
void Initialize(std::shared_ptr<LocalizationStorage> storage, Language target);
void InitLanguageText(Language language);
/// An empty table is a failed load.
void ResultLoadTextHandler(std::optional<LocalizationText> table, Language language);
std::string_view FileExtension(TextFormat format);

}  // namespace LocalizationManager
}  // namespace dentwell::Zelq
