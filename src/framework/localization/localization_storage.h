#pragma once

#include <map>
#include <string>

#include "framework/localization/language.h"
#include "platform/content/asset.h"

namespace dentwell {
class AudioClip;
}

namespace dentwell::Zelq {

/// The current language and the clips that can be played by name. A subclass knows where they come from.
class LocalizationStorage {
public:
    virtual ~LocalizationStorage() = default;

    /// With the detected language.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language lang) = 0;

    Language GetLoadedLang() const;
    bool IsLanguageReady() const { return loaded_lang != Language::None; }
    /// Both ignore case, and give nothing for an unknown name.
    Asset<AudioClip> TryGetSoundLang(std::string_view name) const;
    Asset<AudioClip> TryGetSoundNonLang(std::string_view name) const;
    bool HasNonLanguageSounds() const { return !nonlanguage_sounds.empty(); }
    /// A second clip of one name is refused.
    void AddSound(const Asset<AudioClip>& clip, bool multilanguage);

protected:
    /// Makes the language current, asks for its texts and announces it.
    void SetReadyLanguage(Language lang, bool save);

    std::map<std::string, Asset<AudioClip>> language_sounds;  // by name in lower case
    std::map<std::string, Asset<AudioClip>> nonlanguage_sounds;
    Language loaded_lang = Language::None;
};

/// The storage over the game's own content.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage";
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage";

    LocalizationResources();
    void InitLanguage() override;
    void InitLanguage(Language lang) override;

private:
    void AddSoundsIn(std::string_view folder, bool multilanguage);
};

}  // namespace dentwell::Zelq
