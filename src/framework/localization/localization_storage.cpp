/*
 * Keeps the current language with its clips and carries out a change of language. InitLanguage
 * exchanges the language's clips first; SetReadyLanguage then records the language, requests its
 * texts and raises the event, so listeners find language and clips in step. The neutral clips are
 * loaded at construction and stay through every change.
 */
#include "framework/localization/localization_storage.h"

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "platform/sound/audio_clip.h"

namespace dentwell::Zelq {
namespace {

Asset<AudioClip> FindIn(const std::map<std::string, Asset<AudioClip>>& sounds, std::string_view name) {
    const auto found = sounds.find(ToLower(name));
    return found == sounds.end() ? nullptr : found->second;
}

}  // namespace

Language LocalizationStorage::GetLoadedLang() const {
    return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}

Asset<AudioClip> LocalizationStorage::TryGetSoundLang(std::string_view name) const {
    return FindIn(language_sounds, name);
}

Asset<AudioClip> LocalizationStorage::TryGetSoundNonLang(std::string_view name) const {
    return FindIn(nonlanguage_sounds, name);
}

// The clip must not be null, since its name is read at once. Names are unique within each map, but
// one name may stand in both: that is how a language's clip takes precedence over the neutral one
// in GetSound.
void LocalizationStorage::AddSound(const Asset<AudioClip>& clip, bool multilanguage) {
    auto& sounds = multilanguage ? language_sounds : nonlanguage_sounds;
    if (sounds.emplace(ToLower(clip->Name()), clip).second) return;
    ZelqDebugExtensions::Exception(ZelqDebug::Localization, fmt::format("Can't add sound [{}]", clip->Name()),
                                   Error("the name is taken"));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    loaded_lang = lang;
    // Reached when an unavailable language is refused before any has been set; there is nothing to
    // load or announce then.
    if (lang == Language::None) return;
    // The texts are requested before the event, so that a table that loads at once is in place
    // when listeners ask for their strings.
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    LocalizationManager::OnLanguageLoaded().Invoke(lang);
}

LocalizationResources::LocalizationResources() { AddSoundsIn(nonlanguage_path, false); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language lang) {
    // Setting the current language again reloads nothing, saves nothing and raises no event.
    if (lang == loaded_lang) return;
    const std::string name = EnumName(lang);
    if (!Languages::IsAvailable(lang)) {
        ZelqDebugExtensions::Error(ZelqDebug::Localization, "Language are not available for project " + name);
        // The old language and its clips stay, and listeners are told of it again. It is not
        // saved, so the stored choice remains untouched.
        return SetReadyLanguage(loaded_lang, false);
    }
    // The old clips have to go first: AddSound refuses a name that is taken, so a clip of the new
    // language would lose to its namesake from the old one.
    language_sounds.clear();
    AddSoundsIn(fmt::format("{}/{}", multilanguage_path, name), true);
    ZelqDebugExtensions::Log(ZelqDebug::Localization, "Initialization resources for {}", name);
    SetReadyLanguage(lang, true);
}

void LocalizationResources::AddSoundsIn(std::string_view folder, bool multilanguage) {
    for (const Asset<AudioClip>& clip : Resources::LoadAll<AudioClip>(folder)) AddSound(clip, multilanguage);
}

}  // namespace dentwell::Zelq
