/*
 * Holds the language state of a run and answers lookups of texts and clips from it. Initialize
 * installs the storage and has it choose a language; the storage calls back into InitLanguageText
 * to start a load, then announces the language. The table returns through ResultLoadTextHandler,
 * which installs it or requests the main language instead. Clips need the storage, while texts
 * need only a table, so either can be ready before the other.
 */
#include "framework/localization/localization_manager.h"

#include "framework/localization/bundled_texts.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_storage.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/zelq_settings.h"
#include "platform/core/enum_names.h"
#include "platform/core/hook.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/sound/audio_clip.h"

namespace dentwell::Zelq::LocalizationManager {
namespace {

struct Localization {
    std::shared_ptr<LocalizationStorage> storage;
    std::optional<LocalizationText> localization_text;
    SafeEvent<Language> languageLoaded;
    // The number of the latest Request; a result that carries a lower one is dropped.
    int newestRequest = 0;
    bool requesting = false;  // a table that arrives meanwhile is announced with its language
};

Localization& State() { return RunState<Localization>(); }

TextFormat TableFormat() { return ZelqSettings::settings().locale_text_format; }

void Complain(std::string_view message) { ZelqDebugExtensions::Error(ZelqDebug::Localization, message); }

void ComplainOfEarlyRequest(std::string_view what, std::string_view name) {
    Complain(
        fmt::format("You try to {} [{}] early. Resources are still being analyzed. Everything should be ready during "
                    "the transition from the initialization scene.",
                    what, name));
}

/// A run that begins in another scene than the boot scene has no first transition to load its texts in.
const std::optional<LocalizationText>& Table() {
    std::optional<LocalizationText>& table = State().localization_text;
    if (!table && TableFormat() != TextFormat::none && Engine::Options().firstScene != SceneLoaderBase::zero_scene) {
        // The bundled table is copied into the state, so later calls find it there until a load
        // replaces it. As long as none is found, each call looks again.
        if (const LocalizationText* bundled = BundledTexts::Find(Languages::GetMainLanguage())) table = *bundled;
    }
    return table;
}

/// Only the newest request counts: an older one may still be downloading.
void Request(Language language) {
    // The number goes up even when the wanted table is already in place, to outdate a download
    // still under way. Say French is loaded, German is requested as 2 and French again as 3: the
    // call returns early, and the German table, arriving with 2, is ignored.
    const int request = ++State().newestRequest;
    if (State().localization_text && State().localization_text->loaded_lang == language) return;
    const auto onDone = [request](std::optional<LocalizationText> table, Language loaded) {
        if (request == State().newestRequest) ResultLoadTextHandler(std::move(table), loaded);
    };
    std::make_shared<LoadableLangText>(ZelqSettings::settings().localized_text_path, TableFormat(), onDone, language)
        ->LoadOnZeroScene();
}

void InitLocalization() {
    AwakeStatic::Done();
    // With asset bundles allowed no storage is installed here, and lookups of clips fail until
    // Initialize is called with one.
    if (!ZelqSettings::AllowedAssetBundles()) Initialize(std::make_shared<LocalizationResources>(), Language::None);
}

const Hook kInit{Phase::AfterFirstScene, "InitLocalization", &InitLocalization};

}  // namespace

void Initialize(std::shared_ptr<LocalizationStorage> storage, Language target) {
    // The storage must be in the state before it picks a language, because that raises the
    // language event, and listeners that call GetLanguage or GetSound go through State().
    State().storage = storage;
    target == Language::None ? storage->InitLanguage() : storage->InitLanguage(target);
}

// Before there is a storage this is a detected language, possibly one that is not offered.
Language GetLanguage() { return State().storage ? State().storage->GetLoadedLang() : Languages::DetectLanguage(false); }

void SetLanguage(Language language) {
    if (!State().storage) return ComplainOfEarlyRequest("set the language", EnumName(language));
    State().storage->InitLanguage(language);
}

SafeEvent<Language>& OnLanguageLoaded() { return State().languageLoaded; }

void InitLanguageText(Language language) {
    if (TableFormat() == TextFormat::none) return;
    // A load may finish inside Request. The flag then keeps ResultLoadTextHandler quiet, since
    // SetReadyLanguage raises the event right after this returns. A table that arrives in a later
    // frame finds the flag down and is announced by itself.
    State().requesting = true;
    Request(language);
    State().requesting = false;
}

void ResultLoadTextHandler(std::optional<LocalizationText> table, Language language) {
    if (!table) {
        ZelqDebugExtensions::Warning(ZelqDebug::Localization,
                                     fmt::format("Text file for {} not found !", EnumName(language)));
        // The previous table stays in place meanwhile. If the main language fails too, the chain
        // ends here instead of requesting it again and again.
        if (language != Languages::GetMainLanguage()) Request(Languages::GetMainLanguage());
        return;
    }
    table->loaded_lang = language;
    State().localization_text = std::move(table);
    // The event carries the current language, not the table's: when English texts stand in for
    // missing German ones, German is announced.
    if (!State().requesting) OnLanguageLoaded().Invoke(GetLanguage());
}

std::string_view FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            return ".xml";
        // Formats without a file of their own give an empty extension, which LoadableLangText
        // takes as a refusal.
        default:
            return "";
    }
}

bool HasTexts() { return Table().has_value(); }

// The placeholder goes in as a default that is not empty, so an unknown key returns it without an
// error in the log.
std::string GetString(std::string_view key) { return GetString(key, LocalizationText::empty); }

std::string GetString(std::string_view key, std::string_view defValue) {
    if (const auto& table = Table()) return table->Get(key, defValue);
    // A project whose format is `none` has no texts to wait for, so it gets the default without a
    // complaint.
    if (TableFormat() != TextFormat::none) ComplainOfEarlyRequest("get the string", key);
    return std::string(defValue);
}

// Scans from left to right. In "Place {0} of {1}" with "2" and "8", letters are copied one by one;
// at "{0}" `close` is 2, the text between the braces is "0", and three characters give way to "2".
// The result is "Place 2 of 8". Inserted values are not scanned again, so braces inside a value
// stay as they are.
std::string FillIn(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
        const auto index = close == std::string_view::npos ? std::nullopt : ParseInt(text.substr(1, close - 1));
        const bool known = index && *index >= 0 && *index < std::ssize(values);
        // With two values, "{5}" is out of range: just its brace is copied and the scan goes on
        // behind it, so the placeholder stays visible in the result.
        filled += known ? std::string_view(values[*index]) : text.substr(0, 1);
        text.remove_prefix(known ? close + 1 : 1);
    }
    return filled;
}

bool HasSounds() { return static_cast<bool>(State().storage); }

Asset<AudioClip> GetSound(std::string_view name) {
    const auto& storage = State().storage;
    if (!storage) {
        ComplainOfEarlyRequest("get the sound clip", name);
        return nullptr;
    }
    Asset<AudioClip> clip = storage->TryGetSoundLang(name);
    if (!clip) clip = storage->TryGetSoundNonLang(name);
    // A storage that lists no neutral clips gives a null clip without an error, even if it holds
    // clips for the language.
    if (!clip && storage->HasNonLanguageSounds()) Complain(fmt::format("Sound [{}] not found!", name));
    return clip;
}

void AddSound(const Asset<AudioClip>& clip, bool multilanguage) {
    // Must come before the storage check, whose message reads the clip's name.
    if (!clip) return Complain("A null sound clip was given.");
    if (!State().storage) return ComplainOfEarlyRequest("add the sound clip", clip->Name());
    State().storage->AddSound(clip, multilanguage);
}

}  // namespace dentwell::Zelq::LocalizationManager
