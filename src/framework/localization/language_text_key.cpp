#include "framework/localization/language_text_key.h"

#include "framework/localization/bundled_texts.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/zelq_debug.h"
#include "platform/content/content_use.h"
#include "platform/core/run_state.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell::Zelq {
namespace {

/// What the game shipped with, for the time before a table has loaded and for a downloaded one that lacks the key.
std::string Bundled(const std::string& key, Language language) {
    const LocalizationText* table = BundledTexts::Find(language);
    if (!table) table = BundledTexts::Find(Language::English);
    const auto found = table->data.find(key);
    return found == table->data.end() ? "" : found->second;
}

/// Shows the text whose key is the name of an alias.
class LanguageText : public LocalizedLabel {
public:
    enum class AliasNames { play_btn };

    void Describe(Fields& fields) override { fields.Optional("alias", alias); }

private:
    std::string Translate(const std::string&) override { return LocalizationManager::GetString(EnumName(alias)); }

    AliasNames alias = AliasNames::play_btn;
};

const Registered<LanguageTextKey, LanguageText> kTypes;

}  // namespace

void LocalizedLabel::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded().Add(this, &LocalizedLabel::Refresh);
}

void LocalizedLabel::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove(this, &LocalizedLabel::Refresh); }

void LocalizedLabel::Refresh() {
    Text& label = *GetComponent<Text>();
    label.SetText(Translate(label.GetText()));
}

void LanguageTextKey::Describe(Fields& fields) {
    fields.Optional("text_key", text_key);
    fields.Optional("defaultValue", defaultValue);
}

void LanguageTextKey::OnLoaded() {
    if (text_key.empty() || !defaultValue.empty() || BundledTexts::Find(Language::English)->data.contains(text_key)) {
        return;
    }
    // The check of all content refuses it; a game that meets it anyway shows the key rather than stop loading.
    if (RunState<ContentUse>().noting) throw Error("there is no text '{}' in content/texts", text_key);
    ZelqDebugExtensions::Error(ZelqDebug::Localization,
                               fmt::format("there is no text '{}' in content/texts", text_key));
    defaultValue = text_key;
}

void LanguageTextKey::SetKeyAndValues(std::string key, std::vector<std::string> newValues) {
    if (key != text_key) defaultValue = LocalizationText::empty;  // the old one belongs to the old key
    text_key = std::move(key);
    fillings = std::move(newValues);
    Refresh();
}

std::string LanguageTextKey::Translate(const std::string& shown) {
    if (text_key.empty()) return shown;
    if (defaultValue.empty()) defaultValue = shown;
    std::string text = Bundled(text_key, LocalizationManager::GetLanguage());
    if (text.empty()) text = defaultValue;
    if (LocalizationManager::HasTexts()) text = LocalizationManager::GetString(text_key, text);
    return LocalizationManager::FillIn(text, fillings);
}

}  // namespace dentwell::Zelq
