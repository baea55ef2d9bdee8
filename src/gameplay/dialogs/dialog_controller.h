#pragma once

#include "audio/playing_sound.h"
#include "framework/views/ordered_views_manager.h"
#include "gameplay/dialogs/dialog_data.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Button;
class DialogText;
class FadeClickHandler;
class Image;

/// The character's dialog box. It grows open, says one line at a time while its voice plays, types it out in step,
/// shows it whole on a tap, and waits for "next". It lives on the box's object, which is off while the box is shut.
class DialogController : public Component, public Zelq::IOrderedView {
public:
    static constexpr float scaleDuration = 0.8f;  // seconds, each way

    /// When the box has shut after the last line.
    Event<> OnShowComplete;

    void Describe(Fields& fields) override;

    /// Opens the box at the first line, or goes back to the first line of this one when it is open.
    void StartDialog(Asset<DialogData> dialogData);
    /// Forgets the lines said and clears the text; the box stays open.
    void StopDialog();
    bool IsShown() const { return isShown; }
    void OnVisibilityChanged(bool visible) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { boxTween.Kill(); }
    void Open();
    void Close();
    void ShowLine();
    void ShowNextButton();
    void NextPressed();
    void SkipTyping();
    Tween ScaleBox(float width, Ease ease);

    Ref<DialogText> dialogText;
    Ref<Button> nextButton;
    Ref<Transform> textFieldTarsform;
    Ref<Image> lineImage;
    Ref<FadeClickHandler> fadeClickHandler;

    Asset<DialogData> data;
    Zelq::PlayingSound playingVoice;
    Tween boxTween;
    bool isShown = false;
    int shownLinesCout = 0;
};

}  // namespace dentwell
