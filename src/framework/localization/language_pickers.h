#pragma once

#include <string>
#include <vector>

#include "framework/localization/language.h"
#include "platform/content/asset.h"
#include "platform/scene/instantiate.h"

namespace dentwell {
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace dentwell

namespace dentwell::Zelq {

/// Shows the current language's flag on its own image, and its name.
class LangButton : public Component {
public:
    /// "Language: English", in that language where it is known.
    static std::string GetLangText(Language language);

    void Describe(Fields& fields) override;
    void SetSprite(Language language);
    /// Empty, with an error in the log, when there is no flag for the language.
    Asset<Sprite> GetLangSprite(Language language) const;
    Ref<Image> GetButtonImage() const;
    /// Replaces the children of `toggles_parrent` by a toggle for each flag.
    void SpawnToggles();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ParseIcons();

    std::vector<Asset<Sprite>> lang_array;  // each named after its language
    Ref<GameObject> parentSettings;         // hidden when there is nothing to choose
    Ref<Transform> toggles_parrent;
    Template toggle_template;
    Ref<Text> language_text;
    std::map<Language, Asset<Sprite>> lang_icons;
};

/// Chooses its language when the toggle beside it is switched on.
class LangToggle : public Component {
public:
    void Describe(Fields& fields) override;
    Language lang() const { return language; }
    /// Hides the toggle when the language is not on offer.
    void SetLang(Language offered);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool on);
    void ShowChoice();

    Language language = Language::English;
};

}  // namespace dentwell::Zelq
