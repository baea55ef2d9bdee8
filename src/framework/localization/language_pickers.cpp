/*
 * Lets the player pick a language: LangButton shows the current flag and name and can spawn a
 * toggle for each flag, and LangToggle passes its language on when it is switched on. The two meet
 * through Languages: a switched toggle sets the language there, and the change event brings the
 * enabled buttons and toggles up to date. Both listen just between OnEnable and OnDisable, so each
 * reads the current language on enabling to catch up with what it missed.
 */
#include "framework/localization/language_pickers.h"

#include "framework/localization/languages.h"
#include "framework/utils/utils.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dentwell::Zelq {
namespace {

using enum Language;

// clang-format off
constexpr std::pair<Language, const char*> kNativeNames[] = {
    {Belarusian, "Мова: Беларуская"}, {Catalan, "Idioma: català"}, {Chinese, "语言中文"}, {Czech, "Jazyk: čeština"},
    {Danish, "Sprog: dansk"}, {Dutch, "Taal: Nederlands"}, {Finnish, "Suomalainen"}, {French, "Langue: Française"},
    {German, "Sprache: Deutsche"}, {Greek, "ελληνική γλώσσα"}, {Indonesian, "Bahasa: Indonesia"},
    {Italian, "lingua italiana"}, {Japanese, "日本語"}, {Korean, "언어 한국어"}, {Norwegian, "Norsk språk"},
    {Polish, "Język: Polski"}, {Portuguese, "Idioma: Portugues"}, {Romanian, "limba română"},
    {Russian, "Язык: Русский"}, {Spanish, "Lengua: Española"}, {Turkish, "Dil Türkçe"},
    {Ukrainian, "Мова: Українська"}, {Vietnamese, "Tiếng việt"}, {Hindi, "भाषा हिंदी"},
};
// clang-format on

const Registered<LangButton, LangToggle> kTypes;

}  // namespace

std::string LangButton::GetLangText(Language language) {
    for (const auto& [known, name] : kNativeNames) {
        if (known == language) return name;
    }
    // Reached for languages that the table leaves out, such as English, which gives "Language:
    // English".
    return "Language: " + EnumName(language);
}

void LangButton::Describe(Fields& fields) {
    fields.Required("lang_array", lang_array);
    fields.Optional("parentSettings", parentSettings);
    fields.Optional("toggles_parrent", toggles_parrent);
    fields.Optional("toggle_template", toggle_template);
    fields.Optional("language_text", language_text);
    fields.Operation("SpawnToggles", this, &LangButton::SpawnToggles);
}

void LangButton::Awake() {
    ParseIcons();
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
}

void LangButton::OnEnable() {
    SetSprite(Languages::GetLanguage());
    Languages::OnLangChange().Add(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() { Languages::OnLangChange().Remove(this, &LangButton::SetSprite); }

void LangButton::ParseIcons() {
    // Awake and SpawnToggles both call this, and whichever comes first fills the map.
    if (!lang_icons.empty()) return;
    for (const Asset<Sprite>& flag : lang_array) {
        if (!flag) continue;
        // The stem drops a file extension, so a flag named French.png is looked up as French.
        const Language language = Utils::ToEnum<Language>(std::filesystem::path(flag->Name()).stem().string());
        if (language == None) {
            ZelqDebugExtensions::Error(ZelqDebug::Localization,
                                       "Icon Key should be language name, but is: " + flag->Name());
        } else {
            // Of two flags for one language, the later in lang_array stays.
            lang_icons[language] = flag;
        }
    }
}

Ref<Image> LangButton::GetButtonImage() const { return GetComponent<Image>(); }

Asset<Sprite> LangButton::GetLangSprite(Language language) const {
    if (lang_icons.contains(language)) return lang_icons.at(language);
    ZelqDebugExtensions::Error(ZelqDebug::Localization, "Language icon not found for name: " + EnumName(language));
    return nullptr;
}

void LangButton::SetSprite(Language language) {
    // Without a flag the image keeps its former sprite, while the name still changes.
    if (Asset<Sprite> flag = GetLangSprite(language)) GetButtonImage()->SetSprite(std::move(flag));
    if (language_text) language_text->SetText(GetLangText(language));
}

void LangButton::SpawnToggles() {
    ParseIcons();
    // Walks a copy, since DestroyNow takes children out of the list during the loop.
    for (Transform* old : Utils::CopyList(toggles_parrent->Children())) DestroyNow(old->gameObject());
    // The map orders the toggles by the values of Language, not by their place in lang_array.
    for (const auto& [language, flag] : lang_icons) {
        const Ref<GameObject> copy = Instantiate(toggle_template, toggles_parrent);
        copy->SetName(EnumName(language));
        copy->transform().SetLocalScale(Vec3(1));
        const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
        if (!toggle) continue;
        toggle->GetComponent<Image>()->SetSprite(flag);
        toggle->GetComponent<LangToggle>()->SetLang(language);
        if (const auto group = toggles_parrent->GetComponent<ToggleGroup>()) toggle->SetGroup(group);
    }
}

void LangToggle::Describe(Fields& fields) { fields.Optional("lang", language); }

void LangToggle::Awake() {
    GetComponent<Toggle>()->onValueChanged.Add(this, &LangToggle::OnValueChanged);
    if (!Languages::IsAvailable(language)) gameObject().SetActive(false);
}

void LangToggle::SetLang(Language offered) {
    language = offered;
    // Awake just hides; this also shows a toggle again that was hidden for its earlier language.
    gameObject().SetActive(Languages::IsAvailable(language));
    ShowChoice();
}

void LangToggle::OnEnable() {
    ShowChoice();
    Languages::OnLangChange().Add(this, &LangToggle::ShowChoice);
}

void LangToggle::OnDisable() { Languages::OnLangChange().Remove(this, &LangToggle::ShowChoice); }

// Without notice, or showing the choice would run OnValueChanged and set the language again.
void LangToggle::ShowChoice() { GetComponent<Toggle>()->SetIsOnWithoutNotify(language == Languages::GetLanguage()); }

void LangToggle::OnValueChanged(bool on) {
    // A toggle that goes off, as when another in its group goes on, chooses nothing.
    if (on) Languages::SetLanguage(language);
}

}  // namespace dentwell::Zelq
