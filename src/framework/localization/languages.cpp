/*
 * Decides which language applies and passes changes of it on. Detection starts from the stored
 * preference, goes on to the device's locale and ends at a fallback among the offered languages.
 * Switching and the change event are handed to LocalizationManager, so this code keeps no state of
 * its own. Availability is read from the settings at each call, and the membership tests rest on
 * one search that gives -1 for a missing language.
 */
#include "framework/localization/languages.h"

#include "framework/events/next_frame_call.h"
#include "framework/localization/localization_manager.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace dentwell::Languages {

using namespace Zelq;
using enum Language;

namespace {

// clang-format off
constexpr std::pair<std::string_view, Language> kLocaleCodes[] = {
    {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese},
    {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese},
    {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian},
    {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian},
    {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian}, {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese},
    {"ro", Romanian}, {"ru", Russian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian},
    {"vi", Vietnamese}, {"hi", Hindi}, {"fil", Filipino}, {"tl", Filipino}, {"kk", Kazakh},
};
// clang-format on

int IndexIn(std::span<const Language> languages, Language language) {
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace

std::span<const Language> available_languages() { return ZelqSettings::settings().available_languages; }

bool IsAvailable(Language language) { return IndexIn(available_languages(), language) >= 0; }

// None is ruled out before the search, so it never counts as shipped, even if the settings were to
// list it.
int IndexOfLocalStorage(Language language) {
    return language == None ? -1 : IndexIn(ZelqSettings::settings().localized_local_storage, language);
}

bool IsLocalStorage(Language language) { return IndexOfLocalStorage(language) >= 0; }

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string GetLanguageName() { return EnumName(GetLanguage()); }

void SetLanguage(Language language) {
    ZelqDebugExtensions::Log(ZelqDebug::Localization, "SetLanguage: {}", EnumName(language));
    LocalizationManager::SetLanguage(language);
}

// A name that parses but is not offered is dropped here without a word. Passed on, it would make
// LocalizationResources log an error and announce the old language again.
void SetLanguageByName(std::string_view name) {
    const std::optional<Language> language = ParseEnum<Language>(name);
    if (language && IsAvailable(*language)) SetLanguage(*language);
}

// Stores the number behind the enumerator, which DetectLanguage casts back. Renumbering Language
// would therefore change what existing preferences mean.
void SaveSetting(Language language) {
    Preferences::SetInt(settings_lang_pref, static_cast<int>(language));
    NextFrameCall::SavePrefs();
}

SafeEvent<Language>& OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

// The test for an empty list must come first, because front() on an empty span is undefined.
// {French, German} gives French, {German, English} gives English, and an empty list gives English.
Language GetMainLanguage() {
    return available_languages().empty() || IsAvailable(English) ? English : available_languages().front();
}

// Steps through the offered languages and wraps: with three of them, index 2 leads to (2 + 1) % 3
// = 0. A current language outside the list is returned unchanged, which also keeps an empty list
// from reaching the modulo.
Language GetNextLanguage() {
    const std::span<const Language> languages = available_languages();
    const int index = IndexIn(languages, GetLanguage());
    return index < 0 ? GetLanguage() : languages[(index + 1) % languages.size()];
}

// A stored choice counts only while it is still offered, whatever `checkAvailable` says. Take a
// Ukrainian device and no stored choice: without the check the result is Ukrainian, offered or
// not. With it, {English, Russian} gives Russian by way of GetOverrideLanguage, and {English,
// French} gives English.
Language DetectLanguage(bool checkAvailable) {
    const auto stored = static_cast<Language>(Preferences::GetInt(settings_lang_pref));
    if (stored != None && IsAvailable(stored)) return stored;
    const Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) return device;
    const Language related = GetOverrideLanguage(device);
    return IsAvailable(related) ? related : GetMainLanguage();
}

Language GetOSLanguage() {
    const std::string& locale = Device().language;
    // Cuts the locale at its first separator: "pt_BR.UTF-8" becomes "pt", and a locale without one
    // is taken whole.
    const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@")));
    for (const auto& [known, language] : kLocaleCodes) {
        // The whole code must match, so "fil" is not mistaken for "fi". Catalan leaves here as
        // Spanish; an unknown or empty code falls through to English.
        if (code == known) return FinlterNotSupported(language);
    }
    return English;
}

Language GetSystemLanguage() {
    const Language language = GetOSLanguage();
    ZelqDebugExtensions::Log(ZelqDebug::Localization, "Device language is {}", EnumName(language));
    return language;
}

// A language outside the list comes back as it is, so the result may still be one that is not
// offered and the caller has to check it.
Language GetOverrideLanguage(Language language) {
    constexpr Language kReadRussian[] = {Belarusian, Latvian, Lithuanian, Ukrainian};
    return IndexIn(kReadRussian, language) >= 0 ? Russian : language;
}

Language FinlterNotSupported(Language language) { return language == Catalan ? Spanish : language; }

// Goes by the device's language, so a choice made in the game does not change the answer.
bool IsMuslim() {
    constexpr Language kLanguages[] = {Arabic, Indonesian, Turkish, Kazakh};
    return IndexIn(kLanguages, GetOSLanguage()) >= 0;
}

}  // namespace dentwell::Languages
