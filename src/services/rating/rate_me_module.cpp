/*
 * Keeps the state and the rules of a rating dialog whose controls call in from outside.
 * ShowDialogue or SetDialogueState opens it, star taps set the positive flag, and the rate button,
 * the timer or the close button leads to OnReviewCompleted, which hides the dialog and raises
 * OnCloseDialogue. Counts in preferences limit how often CanShow agrees, while the interval is
 * kept in run state. Text and voice come from the localization first and from the module's
 * resources otherwise.
 */
#include "services/rating/rate_me_module.h"

#include "audio/audio_controller.h"
#include "framework/events/delayed_call_handler.h"
#include "framework/events/next_frame_call.h"
#include "framework/localization/localization_manager.h"
#include "platform/content/content_files.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/sound/audio_clip.h"
#include "platform/storage/preferences.h"
#include "services/rating/in_app_review.h"

namespace dentwell::Zelq::RateMeModule {

namespace {

constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
constexpr int blockDialogAfterNegativeReviewLimit = 2;
constexpr int blockDialogAfterCloseLimit = 3;
constexpr float kAutoReviewDelay = 1;  // seconds of real time

struct State {
    float dialogInterval = 60;  // game seconds
    float lastDialogTime = 0;   // no dialog shows before this game time
    DialogState dialogState = DialogState::Hide;
    bool positive = false;
    PlayingSound activeSound;
    RoutineHandle delayToAutoReciew;
    Ref<GameObject> rate_me_panel;
    Event<bool> OnCloseDialogue;
};

State& state() { return RunState<State>(); }

std::string InResources(std::string_view name) { return std::string(resourcesFolderName).append(name); }

void Count(std::string_view key) {
    Preferences::SetInt(key, Preferences::GetInt(key) + 1);
    NextFrameCall::SavePrefs();
}

// The canvas is created once, kept across scene changes and only activated afterwards. When the
// template is missing the result is false, and SetDialogueState then leaves dialogState as it was.
bool ShowCanvas() {
    Ref<GameObject>& panel = state().rate_me_panel;
    if (!panel) {
        const Template canvas = Template::Load(InResources("RateMeCanvas"));
        if (!canvas) {
            Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
            return false;
        }
        panel = Instantiate(canvas);
        DontDestroyOnLoad(*panel);
    }
    panel->SetActive(true);
    return true;
}

void Hide() {
    // Has to come before dialogState is reset, because only a dialog that was showing starts a new
    // interval: closed at game second 100 with an interval of 60, it allows the next one after
    // 160.
    if (IsVisible()) state().lastDialogTime = Time::Now() + state().dialogInterval;
    PlaySound(false);
    // With ShowWithScene the dialog belongs to the offer's scene, and rate_me_panel may never have
    // been created.
    if (state().dialogState == DialogState::ShowPrefabOnly) state().rate_me_panel->SetActive(false);
    state().dialogState = DialogState::Hide;
}

// Hiding comes first, so listeners already find IsVisible false. It leaves the positive flag
// alone, which is why the flag can still be raised here.
void OnReviewCompleted() {
    SetDialogueState(DialogState::Hide);
    OnCloseDialogue().Raise(state().positive);
}

Asset<AudioClip> LoadAudioFromResources(Language language) {
    const std::string name = "rateme_" + EnumName(language);
    Asset<AudioClip> clip = Resources::Load<AudioClip>(InResources(name));
    if (!clip) Log::Error("Sound {} not found in Resources/RateMeModuleRes/ directory.", name);
    return clip;
}

/// A line is the language's name, one separator and the text.
std::optional<std::string> LineFor(Language language, std::string_view lines) {
    const std::string name = EnumName(language);
    for (const std::string_view line : Split(lines, '\n')) {
        // For "English: Rate us" the name takes 7 characters and the separator one, and Trim
        // removes the space, leaving "Rate us". The size test skips a line that holds just the
        // name, where substr would start past the end and throw.
        if (line.starts_with(name) && line.size() > name.size()) return std::string(Trim(line.substr(name.size() + 1)));
    }
    return std::nullopt;
}

}  // namespace

bool ShowDialogue(bool show, bool ignoreInterval, bool withScene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    // Setting ignoreInterval skips the whole of CanShow, so the network test and the rating limits
    // are passed over along with the time.
    if (!ignoreInterval && !CanShow(Time::Now())) return false;
    return SetDialogueState(withScene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool SetDialogueState(DialogState wanted) {
    // Off mobile devices nothing changes, not even for Hide.
    if (!Device().mobile) return false;
    if (wanted == DialogState::Hide) {
        Hide();
        return false;
    }
    // Each opening starts unrated, so closing without a tap counts as a closing and not as an
    // earlier dialog's good rating.
    state().positive = false;
    if (wanted == DialogState::ShowPrefabOnly && !ShowCanvas()) return false;
    state().dialogState = wanted;
    return true;
}

bool IsVisible() { return state().dialogState != DialogState::Hide; }

bool IsValidEvaluation() {
    return Preferences::GetInt(prefPositiveCountKey) <= 0 &&
           Preferences::GetInt(prefNegativeCountKey) < blockDialogAfterNegativeReviewLimit &&
           Preferences::GetInt(prefCloseCountKey) < blockDialogAfterCloseLimit;
}

bool CanShow(float gameTime) { return Device().reachable && gameTime > state().lastDialogTime && IsValidEvaluation(); }
// Used at the next closing; a lastDialogTime already set does not move.
void SetInterval(float seconds) { state().dialogInterval = seconds; }
Event<bool>& OnCloseDialogue() { return state().OnCloseDialogue; }
void SetPositive() { state().positive = true; }

void OnRateStarClicked(bool positive) {
    state().positive = positive;
    // A new tap cancels the wait begun by an earlier one. A positive tap then starts a fresh
    // second, after which the rating submits itself; a lower tap leaves it to the button.
    state().delayToAutoReciew.Stop();
    if (positive) state().delayToAutoReciew = DelayedCallHandler::DelayedCall(&OnRateButtonClicked, kAutoReviewDelay);
}

void OnRateButtonClicked() {
    // The timer and the button both lead here. Dropping the pending call keeps a click made during
    // the wait from being followed by a second count.
    std::exchange(state().delayToAutoReciew, {}).Stop();
    Count(state().positive ? prefPositiveCountKey : prefNegativeCountKey);
    state().positive ? InAppReview::Launch(&OnReviewCompleted) : OnReviewCompleted();
}

void OnDialogClosed() {
    // Closing during the wait after a positive tap still submits the good rating and adds nothing
    // to the closings.
    if (state().positive) return OnRateButtonClicked();
    Count(prefCloseCountKey);
    OnReviewCompleted();
}

std::string GetLocalisedText(std::string_view key) {
    // Passed as the default answer, it tells a missing key from a translation that is present but
    // empty.
    constexpr std::string_view kAbsent = "\n";
    if (std::string text = LocalizationManager::GetString(key, kAbsent); text != kAbsent) return text;
    const std::optional<std::string> lines = Content::ReadFile(InResources("RateMeText.txt"));
    if (!lines) {
        Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return {};
    }
    const Language language = LocalizationManager::GetLanguage();
    for (const Language tried : {language, Language::English}) {
        if (const auto text = LineFor(tried, *lines)) return *text;
    }
    Log::Error("RateMeText have no text for {} language.", EnumName(language));
    return {};
}

Asset<AudioClip> GetLocalisedAudio() {
    if (Asset<AudioClip> voice = LocalizationManager::GetSound(audioFileZelqName)) return voice;
    const Language language = LocalizationManager::GetLanguage();
    const Asset<AudioClip> clip = LoadAudioFromResources(language);
    // English is the fallback for other languages; when it is already the current one, its missing
    // clip is returned as it is and not searched for again.
    return clip || language == Language::English ? clip : LoadAudioFromResources(Language::English);
}

void PlaySound(bool play) {
    // The earlier prompt stops in either case, so two never overlap and PlaySound(false) is simply
    // a stop.
    if (state().activeSound) state().activeSound.Stop();
    const Asset<AudioClip> prompt = play ? GetLocalisedAudio() : nullptr;
    if (prompt) state().activeSound = AudioController::PlaySound(prompt, StreamGroup::VOICE);
}

}  // namespace dentwell::Zelq::RateMeModule
