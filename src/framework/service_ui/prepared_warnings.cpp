/*
 * Builds ready-made WarningPanel notices: no connection, please wait, try later and update the
 * game. They open a panel through Open or Show, chain the setters that the case needs and return
 * the panel, so the caller can add more. The wording is picked by the language at the moment of
 * the call.
 */
#include "framework/localization/languages.h"
#include "framework/service_ui/warning_panel.h"
#include "framework/settings/const_settings.h"
#include "platform/device/application.h"
#include "platform/ui/sprite.h"

// These may be needed when no text table could be loaded, so their words stand here.
namespace dentwell::Zelq {
namespace {

constexpr std::pair<Language, const char*> kPleaseWait[] = {
    {Language::Arabic, "ارجوك انتظر"},
    {Language::Chinese, "请耐心等待"},
    {Language::French, "S'il vous plaît, attendez"},
    {Language::German, "Warten Sie mal"},
    {Language::Italian, "Attendere prego"},
    {Language::Polish, "Proszę czekać"},
    {Language::Portuguese, "Por favor aguarde"},
    {Language::Russian, "Пожалуйста, подождите"},
    {Language::Spanish, "Por favor espera"},
};

const char* PleaseWait() {
    // A language without a row falls through to the English text below.
    for (const auto& [language, text] : kPleaseWait) {
        if (language == Languages::GetLanguage()) return text;
    }
    return "Please wait";
}

const char* InLanguage(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

}  // namespace

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    // No accept action is bound here. A click on the image raises the accept button's handlers, so
    // the caller has to chain OnAccept to give it an effect.
    return Open(layer_above_fade, isOrderedView).SetImage(Resources::Load<Sprite>("Nointernet"), true);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool isOrderedView) {
    return Show(PleaseWait(), layer_above_fade, isOrderedView).SetEndlessProgress(true).OnFadeClick();
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // An error that repeats while a panel is open adds no second one, so the panel returned may
    // carry another message.
    if (IsShown()) return *Current();
    return Show(InLanguage("Oh, something broken. Please try again later.",
                           "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
                layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& prompt = Show(InLanguage("Please update!", "Пожалуйста, обновите игру!"), true, false)
                               .SetTitle(InLanguage("Update is available!", "Вышло важное обновление!"));
    const bool android = GetTargetPlatform() == RuntimePlatform::Android;
    const std::string storePage = android ? ConstSettings::GetApplicationMarketURL() : "";
    if (storePage.empty()) return prompt.OnAccept({});
    // Passing false leaves the prompt open after the press. The address is captured by value
    // because the press comes after this function has returned.
    return prompt.OnAccept([storePage] { Application::OpenUrl(storePage); }, false);
}

}  // namespace dentwell::Zelq
