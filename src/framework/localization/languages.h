#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/events/safe_event.h"
#include "framework/localization/language.h"

/// Which language the game speaks, and how it is chosen.
namespace dentwell::Languages {

inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

std::span<const Language> available_languages();
bool IsAvailable(Language language);
/// The place among the languages whose texts ship with the game, or -1.
int IndexOfLocalStorage(Language language);
bool IsLocalStorage(Language language);

Language GetLanguage();
std::string GetLanguageName();
void SetLanguage(Language language);
/// Does nothing unless an available language has exactly this name.
void SetLanguageByName(std::string_view name);
void SaveSetting(Language language);
Zelq::SafeEvent<Language>& OnLangChange();

/// What the game falls back to: English if it is offered, else the first that is.
Language GetMainLanguage();
Language GetNextLanguage();
/// The player's stored choice, else the device's language; with `checkAvailable`, the nearest one on offer.
Language DetectLanguage(bool checkAvailable);
Language GetOSLanguage();
/// `GetOSLanguage`, with a line in the log.
Language GetSystemLanguage();
/// The language whose texts a player can most likely read when theirs is not offered.
Language GetOverrideLanguage(Language language);
Language FinlterNotSupported(Language language);
bool IsMuslim();

}  // namespace dentwell::Languages
