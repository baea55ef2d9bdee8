#pragma once

#include <string>
#include <string_view>

#include "platform/content/asset.h"
#include "platform/core/event.h"

namespace dentwell {
class AudioClip;
}

/// The framework's own rating dialog, with a spoken prompt. This game asks with `RateMeLoader` instead; naming
/// scenes in `RateMeOffer` would switch this one on.
namespace dentwell::Zelq::RateMeModule {

enum class DialogState {
    Hide,
    ShowWithScene,   // the dialog is the content of the offer's scene
    ShowPrefabOnly,  // the module's canvas lies over the current scene
};

inline constexpr std::string_view audioFileZelqName = "zelq_rateme_dialogue";

/// Both tell whether the dialog is now showing.
bool ShowDialogue(bool show, bool ignoreInterval, bool withScene);
bool SetDialogueState(DialogState state);
bool IsVisible();
/// False for good after one positive rating, two negative ones or three closings.
bool IsValidEvaluation();
bool CanShow(float gameTime);
/// The game seconds between two dialogs.
void SetInterval(float seconds);
/// With whether the rating was positive.
Event<bool>& OnCloseDialogue();

// What the dialog's controls report.
void OnRateStarClicked(bool positive);
void OnRateButtonClicked();
void OnDialogClosed();
/// For a dialog without stars, whose button is itself the good rating.
void SetPositive();

std::string GetLocalisedText(std::string_view key = audioFileZelqName);
Asset<AudioClip> GetLocalisedAudio();
void PlaySound(bool play);

}  // namespace dentwell::Zelq::RateMeModule
